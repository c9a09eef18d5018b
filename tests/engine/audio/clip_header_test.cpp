/*
 * Feeds hand-built WAV and Ogg byte strings to ReadAudioClipInfo and checks the rate, channel
 * count and length it reports. The WAV input comes from MakeWav and the Ogg input from OggPage, so
 * each expected length follows from numbers in the test itself. Cut-off and foreign input is
 * covered as well as well-formed files.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "wav_writer.h"

namespace {
using namespace engine;
using namespace audio_test;

TEST(ClipHeader, WavLengthFromItsFormatAndData) {
    struct Case {
        int rate, channels, bits;
        double seconds;
        bool extra;
    };
    // The rows with `extra` set put another chunk between the format and the data, so a reader
    // that expects data at a fixed offset fails on them.
    const Case cases[] = {{22050, 1, 16, 0.5, false}, {44100, 2, 16, 1.25, false}, {8000, 1, 8, 2.0, true}, {48000, 2, 16, 0.02, true}};
    for (const Case& c : cases) {
        AudioClipInfo info;
        ASSERT_TRUE(ReadAudioClipInfo(MakeWav(c.rate, c.channels, c.bits, c.seconds, c.extra), info));
        EXPECT_EQ(info.sampleRate, c.rate);
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_NEAR(info.lengthSeconds, c.seconds, 1e-4);
    }
}

TEST(ClipHeader, TruncatedWavCountsWhatItHolds) {
    std::string wav = MakeWav(10000, 1, 16, 1.0);
    // The full file holds 10000 frames of 2 bytes, 20000 bytes of samples. Cutting 10000 leaves
    // 5000 frames, and 5000 / 10000 Hz gives 0.5 s, although the header still claims 20000 bytes.
    wav.resize(wav.size() - 10000);  // half the samples are missing
    AudioClipInfo info;
    ASSERT_TRUE(ReadAudioClipInfo(wav, info));
    EXPECT_NEAR(info.lengthSeconds, 0.5, 1e-4);
}

std::string OggPage(uint64_t granule, const std::string& packet) {
    std::string p = "OggS";
    p.push_back('\0');  // version
    p.push_back('\0');  // flags
    Put32(p, static_cast<uint32_t>(granule));
    Put32(p, static_cast<uint32_t>(granule >> 32));
    Put32(p, 1);  // serial
    Put32(p, 0);  // sequence
    Put32(p, 0);  // checksum (not checked)
    p.push_back('\1');
    // One length byte describes the whole packet, so packets must stay below 255 bytes; in Ogg,
    // 255 means the packet continues.
    p.push_back(static_cast<char>(packet.size()));
    return p + packet;
}

TEST(ClipHeader, OggLengthFromTheLastGranule) {
    std::string id;
    id.push_back('\1');
    id += "vorbis";
    Put32(id, 0);  // version
    id.push_back('\2');  // channels
    Put32(id, 32000);  // rate
    id.append(14, '\0');
    // The last page decides: 80000 / 32000 = 2.5 s. Stopping at the middle page would give 0.5 s.
    const std::string file = OggPage(0, id) + OggPage(16000, std::string(20, 'a')) + OggPage(80000, std::string(20, 'b'));
    AudioClipInfo info;
    ASSERT_TRUE(ReadAudioClipInfo(file, info));
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.sampleRate, 32000);
    EXPECT_NEAR(info.lengthSeconds, 2.5, 1e-9);
}

TEST(ClipHeader, OtherBytesAreRefused) {
    AudioClipInfo info;
    info.lengthSeconds = 7;
    for (const std::string& bad : {std::string(), std::string("RIFF1234WAVE"), std::string("ID3 not a wave at all"),
                                   std::string(100, 'x')})
        EXPECT_FALSE(ReadAudioClipInfo(bad, info));
    EXPECT_EQ(info.lengthSeconds, 7) << "a refused file leaves the result alone";
}

}  // namespace
