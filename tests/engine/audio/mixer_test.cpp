// The mixer's choices: which voice a new sound takes when all are busy, how many copies of one clip
// sound at once, the music ducked under a sting and restored after, and the bus volumes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "audio_system.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "fake_device.h"
#include "wav_writer.h"

namespace {
using namespace engine;
using audio_detail::AudioSystem;
using audio_test::FakeDeviceState;
constexpr int kVoices = AudioSystem::kVoices;

// Prepares one more clip than there are voices, so every voice can hold a different clip and a
// newcomer still has one of its own. Errors are collected as they are logged, and each test
// decides when the fake device is installed.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("brasswick_mixer_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root / "Sounds");
        // Distinct clips, so that the per-clip cap stays out of the way unless a test wants it.
        for (int i = 0; i <= kVoices; ++i)
            std::ofstream(root / "Sounds" / ("c" + std::to_string(i) + ".wav"), std::ios::binary) << audio_test::MakeWav(22050, 1, 16, 2.0);
        std::ofstream(root / "Sounds" / "sting.wav", std::ios::binary) << audio_test::MakeWav(22050, 1, 16, 1.0);
        Resources::SetRoots({root});
        previousSink = Log::SetSink([this](LogLevel level, std::string_view m) {
            if (level == LogLevel::Error) errors.emplace_back(m);
        });
        AudioClip::ClearCache();
        engine = std::make_unique<Engine>();
    }
    // Called by the tests and not by SetUp, because one of them sets a bus volume before any
    // device exists.
    void InstallDevice() { engine->EmplaceSystem<AudioSystem>(900, std::make_unique<audio_test::FakeDevice>(device)); }
    void TearDown() override {
        engine->Shutdown();
        engine.reset();
        Log::SetSink(std::move(previousSink));
        std::filesystem::remove_all(root);
    }
    // A higher number means a more important sound, and the default of 0 is the lowest priority
    // used here.
    AudioSource* Source(const std::string& clip, int priority = 0, float volume = 1.0f) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->clip = clip;
        s->priority = priority;
        s->volume = volume;
        return s;
    }
    // Files exist for 0 up to and including kVoices; the last one is meant for the newcomer.
    static std::string Clip(int i) { return "Sounds/c" + std::to_string(i); }
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine->Frame(1.0f / 60.0f);
    }
    // Counts channels on the device's side, so it can be held against the system's own count of
    // voices.
    int PlayingCount() const { return device->playingCount(); }

    std::filesystem::path root;
    std::shared_ptr<FakeDeviceState> device = std::make_shared<FakeDeviceState>();
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;
    LogSink previousSink;
};

// Busy voices are started in order (the first is the oldest): the listed ones, then fillers of one
// priority up to every voice. `taken` is the index of the listed voice the new sound takes,
// kFirstFiller for the oldest filler, or kSkipped when the new sound is the one left out.
constexpr int kSkipped = -1, kFirstFiller = -2;
struct Busy {
    int priority;
    float volume;
};
// One way of filling the voices and what a new sound should then do. The listed voices start
// first, so each of them is older than the fillers.
struct AllBusyCase {
    const char* name;
    std::vector<Busy> listed;
    int fillerPriority;
    int newPriority;
    int taken;
};

TEST_F(MixerTest, WhenAllVoicesAreBusyTheLowestQuietestOldestGivesWayAndALesserNewcomerIsSkipped) {
    InstallDevice();
    // The voice to give up is found by lowest priority, then lowest volume, then greatest age, and
    // a newcomer below that lowest priority is skipped. In the third case priorities 2, 0, 0 and
    // fillers of 2 meet a newcomer of 1: indexes 1 and 2 tie at priority 0 and full volume, so the
    // older, index 1, gives way.
    const AllBusyCase cases[] = {
        {"equal priority: the oldest", {{1, 1.0f}}, 1, 1, 0},
        {"below everything: skipped", {{1, 1.0f}}, 1, 0, kSkipped},
        {"the oldest of the lowest, not the oldest", {{2, 1.0f}, {0, 1.0f}, {0, 1.0f}}, 2, 1, 1},
        {"the quietest of the lowest before the oldest", {{0, 1.0f}, {0, 0.2f}}, 1, 0, 1},
        {"a silent one first", {{0, 1.0f}, {0, 0.0f}}, 0, 0, 1},
        {"an important newcomer takes the lowest, however loud", {{3, 1.0f}, {1, 1.0f}}, 2, 5, 1},
        {"the lowest are fillers: the oldest filler", {{4, 1.0f}, {4, 0.1f}}, 2, 2, kFirstFiller},
        {"a quiet voice of higher priority is kept", {{3, 0.0f}}, 1, 2, kFirstFiller},
        {"one level below all but one: still skipped", {{2, 1.0f}}, 3, 1, kSkipped},
    };
    for (const AllBusyCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AudioSource*> voices;
        for (int i = 0; i < kVoices; ++i) {
            const bool listed = i < static_cast<int>(c.listed.size());
            // Each voice gets its own clip and starts in index order, so the index also gives its
            // age.
            AudioSource* s = Source(Clip(i), listed ? c.listed[static_cast<size_t>(i)].priority : c.fillerPriority,
                                    listed ? c.listed[static_cast<size_t>(i)].volume : 1.0f);
            s->Play();
            ASSERT_TRUE(s->isPlaying()) << i;
            voices.push_back(s);
        }
        ASSERT_EQ(PlayingCount(), kVoices);
        AudioSource* newcomer = Source(Clip(kVoices), c.newPriority);
        newcomer->Play();
        // The fillers follow directly after the listed voices, so the oldest filler sits at
        // listed.size(). kSkipped is -1, which matches no index, so the loop below then expects
        // every old voice to go on.
        const int expected = c.taken == kFirstFiller ? static_cast<int>(c.listed.size()) : c.taken;
        EXPECT_EQ(newcomer->isPlaying(), c.taken != kSkipped);
        for (int i = 0; i < kVoices; ++i)
            EXPECT_EQ(voices[static_cast<size_t>(i)]->isPlaying(), i != expected) << "voice " << i;
        // The count stays full either way: a taken voice is one sound out and one in, and a
        // skipped newcomer changes nothing.
        EXPECT_EQ(Audio::VoicesInUse(), kVoices);
        // The voices must be free before the next case, since its first listed sound has to be the
        // oldest one playing.
        Audio::StopAll();
        for (AudioSource* s : voices) Destroy(s->gameObject());
        Destroy(newcomer->gameObject());
        Seconds(1.0 / 60.0);
    }
}

TEST_F(MixerTest, ASkippedSoundIsSaidOnceAndATakenVoiceIsNotAnError) {
    InstallDevice();
    for (int i = 0; i < kVoices; ++i) Source(Clip(i), 1)->Play();
    Source(Clip(kVoices), 1)->Play();  // takes the oldest
    EXPECT_TRUE(errors.empty());
    // Priority 0 is below every busy voice, so both of these are left out. The log mentions it
    // once, while the counter below records both.
    Source(Clip(kVoices), 0)->Play();
    Source(Clip(kVoices), 0)->Play();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("skipped"), std::string::npos) << errors[0];
    auto* a = AudioSystem::Current();
    EXPECT_EQ(a->voicesTaken(), 1);
    EXPECT_EQ(a->soundsSkipped(), 2);
}

TEST_F(MixerTest, CopiesOfOneClipAreCappedAndTheNewestPlay) {
    InstallDevice();
    struct Case {
        int maxCopies, plays, expected;
    };
    // A maxCopies of 0 stands for the default cap. The case of 8 allowed and 5 played stays under
    // its cap, so nothing is cut off.
    for (const Case& c : {Case{0, 30, AudioSystem::kDefaultMaxCopies}, Case{2, 30, 2}, Case{8, 5, 5}, Case{1, 3, 1}}) {
        SCOPED_TRACE(c.maxCopies);
        std::vector<AudioSource*> rifles;
        for (int i = 0; i < c.plays; ++i) {
            rifles.push_back(Source("Sounds/c0"));
            rifles.back()->maxCopies = c.maxCopies;
            rifles.back()->Play();
        }
        EXPECT_EQ(Audio::VoicesInUse(), c.expected);
        EXPECT_EQ(PlayingCount(), c.expected);
        // Each copy past the cap replaces the oldest one: with 30 plays and a cap of 2, only
        // copies 28 and 29 are still playing.
        for (int i = 0; i < c.plays; ++i)
            EXPECT_EQ(rifles[static_cast<size_t>(i)]->isPlaying(), i >= c.plays - c.expected) << "copy " << i;
        // This source is not in the list destroyed below; StopAll is what ends its sound.
        Source("Sounds/c1")->Play();
        EXPECT_EQ(Audio::VoicesInUse(), c.expected + 1) << "another clip is not held back by the cap";
        Audio::StopAll();
        for (AudioSource* s : rifles) Destroy(s->gameObject());
        Seconds(1.0 / 60.0);
    }
}

TEST_F(MixerTest, ACappedCopyOfLowerPriorityDoesNotReplaceAMoreImportantOne) {
    InstallDevice();
    for (int i = 0; i < 2; ++i) {
        AudioSource* s = Source("Sounds/c0", 3);
        s->maxCopies = 2;
        s->Play();
    }
    AudioSource* lesser = Source("Sounds/c0", 1);
    lesser->maxCopies = 2;
    // The cap of 2 is already reached by copies of priority 3, so this one is refused even though
    // other voices are free.
    lesser->Play();
    EXPECT_FALSE(lesser->isPlaying());
    EXPECT_EQ(Audio::VoicesInUse(), 2);
}

TEST_F(MixerTest, TheMusicDucksUnderAStingAndComesBackAfter) {
    InstallDevice();
    AudioSource* music = Source("Sounds/c0", 5, 0.8f);
    music->music = true;
    music->loop = true;
    music->Play();
    AudioSource* shot = Source("Sounds/c1");
    shot->Play();
    // Voices are handed out from the lowest number, so the music has channel 0 and the shot after
    // it channel 1.
    const size_t musicCh = 0;  // the first free voice
    ASSERT_TRUE(device->channels[musicCh].playing);
    AudioSource* sting = Source("Sounds/sting", 4);
    sting->duckMusic = 0.3f;
    sting->Play();
    // The duck is a ramp and needs some frames; 0.25 s is enough for it to settle at 0.8 * 0.3 =
    // 0.24.
    Seconds(0.25);
    EXPECT_NEAR(device->channels[musicCh].volume, 0.8f * 0.3f, 1e-4f) << "ducked";
    EXPECT_FLOAT_EQ(device->channels[1].volume, 1.0f) << "effects are not ducked";
    EXPECT_NEAR(AudioSystem::Current()->musicDuck(), 0.3f, 1e-4f);
    Audio::SetBusVolume(AudioBus::Music, 0.5f);
    // The bus change takes effect without a frame: 0.24 * 0.5 = 0.12.
    EXPECT_NEAR(device->channels[musicCh].volume, 0.8f * 0.3f * 0.5f, 1e-4f) << "the duck and the music volume compose";
    Audio::SetBusVolume(AudioBus::Music, 1.0f);
    Seconds(1.3);  // the sting (1 s, and the device's grace) is over
    EXPECT_FALSE(sting->isPlaying());
    // The music needs time to rise again once the sting has ended. The test runs 2.15 s in all,
    // longer than the 2 s clip, so the music relies on its loop flag to still be playing.
    Seconds(0.6);
    EXPECT_NEAR(device->channels[musicCh].volume, 0.8f, 1e-4f) << "restored";
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(MixerTest, StoppingTheStingRestoresTheMusicAndTheReturnIsGradual) {
    InstallDevice();
    AudioSource* music = Source("Sounds/c0", 5);
    music->music = true;
    music->loop = true;
    music->Play();
    AudioSource* sting = Source("Sounds/sting", 4);
    sting->duckMusic = 0.2f;
    sting->Play();
    Seconds(0.2);
    ASSERT_NEAR(device->channels[0].volume, 0.2f, 1e-4f);
    sting->Stop();
    // 0.2 s was enough to go down to 0.2 but is not enough to come back, so the volume must now
    // lie strictly between the two ends. The further 0.5 s completes the return.
    Seconds(0.2);
    const float midway = device->channels[0].volume;
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 1.0f) << "no jump back to full volume";
    Seconds(0.5);
    EXPECT_FLOAT_EQ(device->channels[0].volume, 1.0f);
}

TEST_F(MixerTest, BusVolumesApplyApartToWhatPlaysAndToWhatStarts) {
    Audio::SetBusVolume(AudioBus::Music, 0.5f);  // before the device: held by the engine
    InstallDevice();
    AudioSource* music = Source("Sounds/c0", 5, 0.8f);
    music->music = true;
    music->Play();
    // Its music flag is left unset, so it plays on the Effects bus.
    AudioSource* effect = Source("Sounds/c1", 0, 0.5f);
    effect->Play();
    // The bus volume set before the device existed applies from the start: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(device->channels[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(device->channels[1].volume, 0.5f);
    // No frame runs in this test, so each volume change must reach the playing channels at once.
    Audio::SetBusVolume(AudioBus::Effects, 0.5f);
    EXPECT_FLOAT_EQ(device->channels[0].volume, 0.4f) << "the music keeps its own volume";
    EXPECT_FLOAT_EQ(device->channels[1].volume, 0.25f);
    Audio::SetBusVolume(AudioBus::Music, 2.0f);
    EXPECT_FLOAT_EQ(Audio::BusVolume(AudioBus::Music), 1.0f) << "clamped";
    EXPECT_FLOAT_EQ(device->channels[0].volume, 0.8f);
    // Source, bus and master volumes multiply: 0.5 * 0.5 * 0.5 = 0.125 for the effect.
    Audio::SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(device->channels[1].volume, 0.125f) << "under the master volume";
    Audio::SetMasterVolume(1.0f);
}

}  // namespace
