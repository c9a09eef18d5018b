/*
 * Checks how the audio system drives the channels of its device, using a fake device that makes no
 * sound. The fake writes into a state object the fixture also holds, so a test can read each
 * channel's volume and flags, or clear `playing` to act out a sound reaching its end. The system
 * notices such an end when the next frame runs. Each test installs the device itself, so that some
 * can load clips or set volumes before it exists.
 */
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
using audio_test::FakeDeviceState;

// The engine is held by pointer so that a test can shut it down and build another halfway through.
// TearDown uses it without checking, so a test must leave an engine in place.
class DeviceVoicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("brasswick_voices_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root / "Sounds");
        std::ofstream(root / "Sounds" / "pop.wav", std::ios::binary) << audio_test::MakeWav(22050, 1, 16, 0.5);
        std::ofstream(root / "Sounds" / "long.wav", std::ios::binary) << audio_test::MakeWav(22050, 1, 16, 2.0);
        Resources::SetRoots({root});
        // Only errors are kept, so tests can count them. The sink captures this fixture, so the
        // former sink must be back before the fixture is destroyed.
        previousSink = Log::SetSink([this](LogLevel level, std::string_view m) {
            if (level == LogLevel::Error) errors.emplace_back(m);
        });
        AudioClip::ClearCache();
        engine = std::make_unique<Engine>();
    }
    // The device is owned by the engine's audio system, but its state is shared with the fixture
    // and can still be read after the engine is gone.
    void InstallDevice() {
        engine->EmplaceSystem<audio_detail::AudioSystem>(900, std::make_unique<audio_test::FakeDevice>(device));
    }
    void TearDown() override {
        engine->Shutdown();
        engine.reset();  // and with it the master volume a test set
        // Restored only after the engine is gone, so errors logged during shutdown are still
        // collected.
        Log::SetSink(std::move(previousSink));
        std::filesystem::remove_all(root);
    }
    // Each call creates a new game object, so sources made here never share a clip or a voice.
    AudioSource* Source(const std::string& clip, float volume = 1.0f, bool loop = false) {
        auto* s = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        s->clip = clip;
        s->volume = volume;
        s->loop = loop;
        return s;
    }
    // Only the engine's clock moves here; the fake device never finishes a channel by itself.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine->Frame(1.0f / 60.0f);
    }
    // The channels now sounding.
    std::vector<int> Playing() const {
        // Channels are listed by rising number and not by time of start, which lets tests compare
        // two whole lists.
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(device->channels.size()); ++i)
            if (device->channels[static_cast<size_t>(i)].playing) out.push_back(i);
        return out;
    }

    std::filesystem::path root;
    std::shared_ptr<FakeDeviceState> device = std::make_shared<FakeDeviceState>();
    std::unique_ptr<Engine> engine;
    std::vector<std::string> errors;
    LogSink previousSink;
};

TEST_F(DeviceVoicesTest, TheDeviceHearsSourceVolumeTimesMaster) {
    InstallDevice();
    struct Case {
        float source, master, heard;
    };
    // The heard volume is the product of the two, such as 0.5 * 0.5 = 0.25, and the last case
    // shows a source volume of 2 limited to 1. Each round stops its source, so the next one again
    // finds a single playing channel.
    for (const Case& c : {Case{1.0f, 1.0f, 1.0f}, Case{0.5f, 1.0f, 0.5f}, Case{0.5f, 0.5f, 0.25f}, Case{1.0f, 0.0f, 0.0f}, Case{2.0f, 1.0f, 1.0f}}) {
        Audio::SetMasterVolume(c.master);
        AudioSource* s = Source("Sounds/long", c.source);
        s->Play();
        ASSERT_EQ(Playing().size(), 1u);
        EXPECT_FLOAT_EQ(device->channels[static_cast<size_t>(Playing()[0])].volume, c.heard) << c.source << " x " << c.master;
        s->Stop();
        EXPECT_TRUE(Playing().empty());
    }
}

TEST_F(DeviceVoicesTest, VolumeChangesReachWhatIsAlreadyPlaying) {
    InstallDevice();
    AudioSource* music = Source("Sounds/long", 1.0f, true);
    music->Play();
    const auto ch = static_cast<size_t>(Playing().at(0));
    music->SetVolume(0.5f);
    EXPECT_FLOAT_EQ(device->channels[ch].volume, 0.5f);
    // No frame runs between the change and the check, so the new volume must reach the channel
    // within the call: 0.5 * 0.5 = 0.25.
    Audio::SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(device->channels[ch].volume, 0.25f);
    music->SetVolume(0.0f);
    EXPECT_FLOAT_EQ(device->channels[ch].volume, 0.0f);
    EXPECT_TRUE(music->isPlaying()) << "a silent source still plays";
}

TEST_F(DeviceVoicesTest, TenOverlappingSoundsTakeTenChannelsAndFinishedOnesAreReused) {
    InstallDevice();
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 10; ++i) {
        sources.push_back(Source("Sounds/pop"));
        sources.back()->maxCopies = 10;  // ten copies of one clip allowed
        sources.back()->Play();
    }
    EXPECT_EQ(Playing().size(), 10u);
    EXPECT_EQ(Audio::VoicesInUse(), 10);
    // The device finishes three of them between two frames.
    const std::vector<int> before = Playing();
    // Clearing the flag tells the system nothing by itself. It finds the ended channels in the
    // next frame, and 10 - 3 = 7 voices remain.
    for (int i : {before[1], before[4], before[7]}) device->channels[static_cast<size_t>(i)].playing = false;
    Seconds(1.0 / 60.0);
    EXPECT_EQ(Audio::VoicesInUse(), 7);
    // Channels are handed out in rising order, so before[1] is the one that sources[1] was playing
    // on.
    EXPECT_FALSE(sources[1]->isPlaying());
    for (int i = 0; i < 3; ++i) {
        AudioSource* more = Source("Sounds/pop");
        more->maxCopies = 10;
        more->Play();
    }
    EXPECT_EQ(Playing().size(), 10u);
    EXPECT_EQ(Playing(), before) << "the finished channels were taken again, no new ones";
}

TEST_F(DeviceVoicesTest, StoppingAFinishedSourceLeavesTheNextSoundOnItsChannelAlone) {
    InstallDevice();
    AudioSource* first = Source("Sounds/pop");
    first->Play();
    const int ch = Playing().at(0);
    device->channels[static_cast<size_t>(ch)].playing = false;
    Seconds(1.0 / 60.0);
    AudioSource* second = Source("Sounds/long");
    second->Play();
    ASSERT_EQ(Playing(), std::vector<int>{ch}) << "the same channel is free again";
    // The first source's sound is over and its channel now carries another. Stop and Pause must
    // therefore act on the source's own sound and not on a remembered channel number.
    first->Stop();
    first->Pause();
    EXPECT_TRUE(device->channels[static_cast<size_t>(ch)].playing);
    EXPECT_FALSE(device->channels[static_cast<size_t>(ch)].paused);
    EXPECT_TRUE(second->isPlaying());
}

TEST_F(DeviceVoicesTest, LoopingAskedForAfterTheStartGoesOnPastTheEnd) {
    InstallDevice();
    AudioSource* s = Source("Sounds/pop");
    s->Play();
    // The device was started without looping, so the system must start the sound again when that
    // pass ends. This is why two starts are expected, the second with the loop flag set.
    s->SetLoop(true);
    const auto ch = static_cast<size_t>(Playing().at(0));
    device->channels[ch].playing = false;  // the one pass the device was given is over
    Seconds(1.0 / 60.0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(device->channels[ch].playing);
    EXPECT_TRUE(device->channels[ch].loop);
    EXPECT_EQ(device->channels[ch].starts, 2);
}

TEST_F(DeviceVoicesTest, LoopingTurnedOffEndsAtTheEndOfThePass) {
    InstallDevice();
    AudioSource* s = Source("Sounds/pop", 1.0f, true);
    s->Play();
    const auto ch = static_cast<size_t>(Playing().at(0));
    Seconds(1.2);  // into the third pass, 0.2 s in
    s->SetLoop(false);
    // The third pass is now 0.4 s in, still short of the clip's 0.5 s; the next 0.15 s carries it
    // past the end.
    Seconds(0.2);
    EXPECT_TRUE(s->isPlaying());
    Seconds(0.15);
    EXPECT_FALSE(s->isPlaying());
    // The channel was started as an endless loop, so the device would never end it. The system has
    // to time the pass itself and call Stop.
    EXPECT_FALSE(device->channels[ch].playing) << "the device's endless loop was halted";
}

TEST_F(DeviceVoicesTest, PauseResumeAndStopReachTheClipAndItsOneShots) {
    InstallDevice();
    AudioSource* s = Source("Sounds/long");
    s->Play();
    s->PlayOneShot("Sounds/pop", 0.5f);
    const std::vector<int> chs = Playing();
    ASSERT_EQ(chs.size(), 2u);
    // The one-shot was started second and so has the higher channel; its volume is its own 0.5
    // times the source's 1.
    EXPECT_FLOAT_EQ(device->channels[static_cast<size_t>(chs[1])].volume, 0.5f);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(s->isPaused());
    for (int c : chs) EXPECT_TRUE(device->channels[static_cast<size_t>(c)].paused);
    // One second is longer than the 0.5 s one-shot, so a clock still running during the pause
    // would have dropped that voice.
    Seconds(1.0);
    EXPECT_EQ(Audio::VoicesInUse(), 2) << "paused sounds do not run out";
    s->Resume();
    for (int c : chs) EXPECT_FALSE(device->channels[static_cast<size_t>(c)].paused);
    s->Stop();
    EXPECT_TRUE(Playing().empty());
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(DeviceVoicesTest, AOneShotAloneCountsAsPlaying) {
    InstallDevice();
    AudioSource* s = Source("Sounds/long");
    // The source's own clip is never started, so its playing state comes from the one-shot alone.
    s->PlayOneShot("Sounds/pop");
    EXPECT_TRUE(s->isPlaying());
    device->channels[static_cast<size_t>(Playing().at(0))].playing = false;
    Seconds(1.0 / 60.0);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(DeviceVoicesTest, AClipLoadedBeforeTheDeviceOpensIsDecodedForIt) {
    // With no device yet, the clip is loaded without device data. It is decoded when it is first
    // needed, and the count of 1 shows that this happens once.
    ASSERT_TRUE(AudioClip::Load("Sounds/pop"));
    InstallDevice();
    Source("Sounds/pop")->Play();
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_NE(device->channels[static_cast<size_t>(Playing()[0])].sound, nullptr);
    EXPECT_EQ(device->decoded, 1);
}

TEST_F(DeviceVoicesTest, OnlyTheDeviceThatDecodedASoundFreesIt) {
    InstallDevice();
    // Holding this reference keeps the clip alive past its device, together with data that belongs
    // to that first device.
    std::shared_ptr<AudioClip> kept = AudioClip::Load("Sounds/pop");
    ASSERT_TRUE(kept && kept->deviceData());
    engine->Shutdown();
    engine.reset();
    engine = std::make_unique<Engine>();  // a second device, with its own sounds
    auto second = std::make_shared<FakeDeviceState>();
    engine->EmplaceSystem<audio_detail::AudioSystem>(900, std::make_unique<audio_test::FakeDevice>(second));
    AudioClip::Load("Sounds/long");
    // Letting the old clip go while the second device is open must not pass the first device's
    // data to the second one's Free.
    kept.reset();
    EXPECT_EQ(second->freed, 0);
    engine->Shutdown();
    engine.reset();
    // The one sound freed is the long clip, the only one this device decoded.
    EXPECT_EQ(second->freed, 1) << "the device frees its own sounds when it closes";
    // TearDown shuts an engine down, so one has to exist again.
    engine = std::make_unique<Engine>();
}

TEST_F(DeviceVoicesTest, WhenEveryVoiceIsBusyASoundIsRefusedAndSaidOnce) {
    InstallDevice();
    // Every voice busy with a sound that outranks the ones that follow.
    const SoundMix busy{1, AudioBus::Effects, audio_detail::AudioSystem::kVoices};
    for (int i = 0; i < audio_detail::AudioSystem::kVoices; ++i) ASSERT_TRUE(Audio::PlayOneShot("Sounds/long", 1.0f, busy)) << i;
    EXPECT_FALSE(Audio::PlayOneShot("Sounds/pop"));
    AudioSource* late = Source("Sounds/pop");
    late->Play();
    EXPECT_FALSE(late->isPlaying());
    // Two sounds were refused, the one-shot and the source's, but only one error was logged.
    EXPECT_EQ(errors.size(), 1u);
    // The fake device still reports these 2 s clips as playing, so the system must end them by its
    // own clock; 2.6 s leaves room for the grace it allows.
    Seconds(2.6);
    EXPECT_EQ(Audio::VoicesInUse(), 0) << "sounds the device never reports done end by their length";
    late->Play();
    EXPECT_TRUE(late->isPlaying());
}

TEST_F(DeviceVoicesTest, AMasterVolumeSetBeforeTheDeviceOpensHolds) {
    // The engine keeps this value until a device exists, and the sound then starts at 0.4 * 0.5 =
    // 0.2.
    Audio::SetMasterVolume(0.4f);
    InstallDevice();
    EXPECT_FLOAT_EQ(Audio::MasterVolume(), 0.4f);
    Source("Sounds/long", 0.5f)->Play();
    EXPECT_FLOAT_EQ(device->channels[static_cast<size_t>(Playing().at(0))].volume, 0.2f);
}

}  // namespace
