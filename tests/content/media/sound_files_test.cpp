// The game's sound files in content/Sounds: every clip the game names is there, readable, and of
// the right kind: short effects, long quiet seamless music, booms low and cracks bright. The music
// is Ogg Vorbis; its figures (peak, the step across the join) were measured on the decoded files by
// the tool that rendered them, and are checked here against the files and each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = BRASSWICK_TEST_CONTENT_DIR;

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, so
// callers notice a missing clip by its unreadable content.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The 16-bit mono samples of a PCM WAV, as -1..1.
std::vector<float> Samples(const std::string& b) {
    std::vector<float> out;
    // Walks the RIFF chunks: 12 bytes of file header, then for each chunk a 4-byte id, a 4-byte
    // size and the body. Without a "data" chunk the result is empty.
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size;
        std::memcpy(&size, b.data() + at + 4, 4);
        if (b.compare(at, 4, "data") == 0) {
            // The end is capped at the file's real size, so a truncated file yields the samples it
            // has; i + 1 keeps a lone last byte from being read as a sample.
            for (size_t i = at + 8; i + 1 < std::min(b.size(), at + 8 + size); i += 2) {
                int16_t v;
                std::memcpy(&v, b.data() + i, 2);
                out.push_back(static_cast<float>(v) / 32767.0f);
            }
            return out;
        }
        // Chunk bodies are padded to an even length: a body of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return out;
}

struct Measure {
    float peak = 0, rms = 0, crossingsPerSecond = 0;
};
// Crossings per second serve as a cheap measure of pitch and brightness: a pure 220 Hz tone
// changes sign about 440 times a second. An empty clip measures zero throughout instead of
// dividing by zero.
Measure Measured(const std::vector<float>& s, int rate) {
    Measure m;
    double sum = 0;
    int crossings = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        m.peak = std::max(m.peak, std::abs(s[i]));
        sum += static_cast<double>(s[i]) * s[i];
        // Zero counts as positive, so a run of silence adds no crossings.
        if (i && (s[i - 1] < 0) != (s[i] < 0)) ++crossings;
    }
    m.rms = s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
    m.crossingsPerSecond = s.empty() ? 0.0f : static_cast<float>(crossings) * static_cast<float>(rate) / static_cast<float>(s.size());
    return m;
}

class SoundFiles : public ::testing::Test {
protected:
    // Runs once for the suite; the tests then share the parsed index and must not change it.
    static void SetUpTestSuite() {
        std::ifstream in(kContent / "Sounds" / "index.json");
        ASSERT_TRUE(in) << "content/Sounds/index.json is missing";
        index = json::parse(in);
    }
    // An index entry without a "file" key counts as a WAV.
    static bool IsPiece(const json& clip) { return clip.value("file", "wav") == "ogg"; }
    // The WAV wins if both exist. The .ogg path is returned unchecked, so a caller that cares must
    // test that it exists.
    static fs::path FileOf(const std::string& path) {
        const fs::path wav = kContent / (path + ".wav");
        return fs::exists(wav) ? wav : kContent / (path + ".ogg");
    }
    // For WAV clips only, as Samples does not decode Ogg. The fixed rate matches the one the
    // format test demands of them.
    static Measure MeasureOf(const std::string& path) { return Measured(Samples(ReadBytes(FileOf(path))), 22050); }
    // What the music tool measured on a decoded piece.
    static const json& Figures(const json& clip) {
        // Parsed on first use and kept. Its keys are clip paths without the "Sounds/" prefix, and
        // at() throws for a piece that has no entry.
        static const json figures = json::parse(std::ifstream(kContent / "Sounds" / "music.json"));
        return figures.at(clip["path"].get<std::string>().substr(std::string("Sounds/").size()));
    }
    static json index;
};
json SoundFiles::index;

TEST_F(SoundFiles, EveryClipOfTheSoundDataLoadsByItsPath) {
    engine::Engine engine;  // clips are cached by the running engine
    engine::Resources::SetRoots({kContent});
    engine::AudioClip::ClearCache();
    const char* fields[] = {"soundClick", "musicBg",       "gachaClick", "gachaResult", "victory",       "lose",
                            "mergeSuccess", "gameStart",    "treasureChest", "allyCollect", "raidBg",     "normalBg",
                            "bonusBg",    "soundMatch",    "brFindingAudio", "bossBg"};
    // Equal counts here, together with the lookup of each field below, mean the two sets of names
    // match exactly.
    ASSERT_EQ(index["soundData"].size(), std::size(fields)) << "one clip per field, no more";
    for (const char* f : fields) {
        ASSERT_TRUE(index["soundData"].contains(f)) << f;
        const std::string path = index["soundData"][f];
        const auto clip = engine::AudioClip::Load(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_GT(clip->length(), 0.03) << path;
    }
    engine::AudioClip::ClearCache();
}

TEST_F(SoundFiles, EveryIndexedClipIsOfTheFormatAndLengthListed) {
    ASSERT_GE(index["clips"].size(), 16u);
    int pieces = 0;
    for (const auto& c : index["clips"]) {
        const std::string path = c["path"];
        const std::string bytes = ReadBytes(FileOf(path));
        engine::AudioClipInfo info;
        // Stops the test at an unreadable clip, because the checks below rely on the values filled
        // into info.
        ASSERT_TRUE(engine::ReadAudioClipInfo(bytes, info)) << path;
        EXPECT_NEAR(info.lengthSeconds, c["seconds"].get<double>(), 1e-3) << path;
        if (IsPiece(c)) {
            ++pieces;
            EXPECT_EQ(bytes.compare(0, 4, "OggS"), 0) << path;
            EXPECT_EQ(info.sampleRate, 44100) << path;
            EXPECT_EQ(info.channels, 2) << path;
            EXPECT_NEAR(Figures(c)["seconds"].get<double>(), info.lengthSeconds, 1e-3) << path;
            // The peak comes from the tool's figures, since the samples of a compressed piece
            // cannot be read here.
            EXPECT_GT(Figures(c)["peak"].get<double>(), 0.15) << path << " is all but silent";
        } else {
            EXPECT_EQ(info.sampleRate, 22050) << path;
            EXPECT_EQ(info.channels, 1) << path;
            EXPECT_GT(Measured(Samples(bytes), 22050).peak, 0.15f) << path << " is all but silent";
        }
    }
    EXPECT_EQ(pieces, 7) << "home, normal, boss, bonus, raid, the arena's search and its match found";
}

TEST_F(SoundFiles, EffectsAreShortAndMusicRunsAMinuteOrSo) {
    for (const auto& c : index["clips"]) {
        const double s = c["seconds"];
        if (IsPiece(c)) {
            EXPECT_TRUE(c["loop"].get<bool>()) << c["path"];
            EXPECT_GE(s, 45.0) << c["path"];
            EXPECT_LE(s, 90.0) << c["path"];
        } else if (c["kind"] == "music") {  // the ball machine's rattle
            EXPECT_TRUE(c["loop"].get<bool>()) << c["path"];
            EXPECT_GE(s, 1.5) << c["path"];
            EXPECT_LE(s, 6.0) << c["path"];
        } else {
            EXPECT_LE(s, 2.5) << c["path"];
        }
    }
}

TEST_F(SoundFiles, LoopsPlayUnderTheEffects) {
    // The starting values are the far ends of the scale, so the first effect and the first loop
    // measured replace them.
    float quietestEffect = 1, loudestLoopPeak = 0, loudestLoopRms = 0;
    for (const auto& c : index["clips"]) {
        Measure m;
        if (IsPiece(c)) {
            m.peak = Figures(c)["peak"].get<float>();
            m.rms = Figures(c)["rms"].get<float>();
            // 0.891 is -1 dBFS as a linear amplitude: 10^(-1/20).
            EXPECT_LT(m.peak, 0.891f) << c["path"] << " peaks above -1 dBFS";
        } else {
            m = MeasureOf(c["path"]);
        }
        // Sorted by kind and not by file format, so a WAV loop is held to the same limits as the
        // Ogg pieces.
        if (c["kind"] == "music") {
            loudestLoopPeak = std::max(loudestLoopPeak, m.peak);
            loudestLoopRms = std::max(loudestLoopRms, m.rms);
        } else {
            quietestEffect = std::min(quietestEffect, m.peak);
        }
    }
    // Compares the worst cases, which covers every pairing: a loop peaking at 0.5 fails as soon as
    // one effect peaks at 0.5 or less.
    EXPECT_LT(loudestLoopPeak, quietestEffect);
    EXPECT_LE(loudestLoopRms, 0.1f);
}

TEST_F(SoundFiles, NothingClicksAtItsEdges) {
    for (const auto& c : index["clips"]) {
        if (IsPiece(c)) {
            // The end runs into the start no harder than the music moves from one sample to the next.
            const json& f = Figures(c);
            EXPECT_LT(f["joinStep"].get<double>(), 0.1) << c["path"];
            // The join is also judged against the piece itself: if its largest step is 0.2, the
            // join must stay below 0.05, tighter than the fixed limit above.
            EXPECT_LT(f["joinStep"].get<double>(), f["largestStep"].get<double>() / 4) << c["path"];
            continue;
        }
        const std::vector<float> s = Samples(ReadBytes(FileOf(c["path"])));
        // front() and back() below need samples; a clip that could not be read ends the test here.
        ASSERT_GT(s.size(), 2u);
        if (c["kind"] == "music") {
            // The end runs into the start.
            EXPECT_LT(std::abs(s.back() - s.front()), 0.1f) << c["path"];
        } else {
            // An effect starts from silence and returns to it, so both ends must lie near zero,
            // whereas a loop need only match its own ends.
            EXPECT_LT(std::abs(s.front()), 0.02f) << c["path"];
            EXPECT_LT(std::abs(s.back()), 0.02f) << c["path"];
        }
    }
}

TEST_F(SoundFiles, BoomsAndStingsSitLowerThanCracksAndFanfares) {
    struct Pair {
        const char *lower, *higher;
    };
    // Pairs are chosen by expected brightness; the factor 1.5 below asks for a clear gap, so a
    // lower clip at 1000 crossings a second needs a partner above 1500.
    const Pair pairs[] = {{"Sounds/Weapons/explosion", "Sounds/Weapons/rifle_shoot"},
                          {"Sounds/Weapons/explosion", "Sounds/Weapons/sniper_shoot"},
                          {"Sounds/Weapons/pistol_shoot", "Sounds/Weapons/rifle_shoot"},
                          {"Sounds/lose", "Sounds/victory"}};
    for (const Pair& p : pairs)
        EXPECT_LT(MeasureOf(p.lower).crossingsPerSecond * 1.5f, MeasureOf(p.higher).crossingsPerSecond) << p.lower << " vs " << p.higher;
}

TEST_F(SoundFiles, EveryWeaponTypeNamesClipsThatExist) {
    const char* weapons[] = {"Pistol", "AK47", "Axe", "Grenade", "RPG", "Shotgun", "Sniper", "Revolver", "Drone", "Mine", "Turret"};
    for (const char* w : weapons) {
        ASSERT_TRUE(index["weapons"].contains(w)) << w;
        const std::string shoot = index["weapons"][w]["shootSound"], hit = index["weapons"][w]["hitSound"];
        // A hit sound is required of each weapon, while an empty shoot sound is allowed and skips
        // the file check.
        ASSERT_FALSE(hit.empty()) << w;
        EXPECT_TRUE(fs::exists(FileOf(hit))) << hit;
        if (!shoot.empty()) {
            EXPECT_TRUE(fs::exists(FileOf(shoot))) << shoot;
        }
    }
    EXPECT_EQ(index["weapons"]["Grenade"]["shootSound"], "") << "a grenade is thrown without a shot";
}

TEST_F(SoundFiles, TheSoundsStaySmall) {
    uintmax_t total = 0;
    // Counts whatever lies under the folder, the JSON files included.
    for (const auto& e : fs::recursive_directory_iterator(kContent / "Sounds"))
        if (e.is_regular_file()) total += e.file_size();
    // The limit is 5,242,880 bytes. A minute at 64 kb/s is about 480,000 bytes, so seven pieces
    // take some 3.4 million and the rest is left for the effects.
    EXPECT_LT(total, 5u << 20) << "a minute of music a piece, seven pieces, at about 64 kb/s";
}

}  // namespace
