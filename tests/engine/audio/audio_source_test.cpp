/*
 * Plays sounds through AudioSource and watches its state as frames pass. Most tests use the silent
 * device, where play time advances by the frame step and no real waiting is needed. The
 * MixerDevice tests go through SDL_mixer with the dummy driver instead, so they have to let real
 * time pass as well as run frames.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <SDL.h>

#include <cstdlib>
#include <fstream>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "wav_writer.h"

namespace {
using namespace engine;

// Gives each test one source on a half-second clip, with the clip file written to a temporary
// folder that Resources is pointed at.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so two tests running at once do not delete
        // each other's files.
        root = std::filesystem::temp_directory_path() / ("brasswick_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "Sounds");
        std::ofstream(root / "Sounds" / "pop.wav", std::ios::binary) << audio_test::MakeWav(22050, 1, 16, 0.5);
        Resources::SetRoots({root});
        // Each test uses the same clip name under a new root, so a clip cached by an earlier test
        // must not answer for it.
        AudioClip::ClearCache();
        // Passing false asks for the silent device, which keeps these tests independent of sound
        // hardware.
        InstallAudio(engine, false);
        source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
        source->clip = "Sounds/pop";
    }
    void TearDown() override {
        engine.Shutdown();
        std::filesystem::remove_all(root);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just under a whole number does not lose
    // one: 0.4 s gives 24 frames.
    void Seconds(double s) {
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) engine.Frame(1.0f / 60.0f);
    }
    std::filesystem::path root;
    Engine engine;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, SilentDevicePlaysForTheClipsLength) {
    EXPECT_TRUE(Audio::DeviceIsSilent());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.4);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.4, 0.02);
    // 24 frames and 9 more make 0.55 s, just past the clip's 0.5 s.
    Seconds(0.15);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopEndsAtOnceAndPlayRestarts) {
    source->Play();
    Seconds(0.2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    // 0.2 s and 0.4 s together exceed the clip, so it can only still be playing if Play went back
    // to the start.
    Seconds(0.4);
    EXPECT_TRUE(source->isPlaying()) << "started again from the beginning";
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndResumeGoesOn) {
    source->Play();
    Seconds(0.3);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    // The pause lasts twice the clip's length; had time gone on counting, there would be nothing
    // left to resume.
    Seconds(1.0);
    source->Resume();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3, 0.02);
    // 0.3 s before the pause and 0.25 s after it make 0.55 s, past the end.
    Seconds(0.25);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingKeepsPlaying) {
    source->loop = true;
    source->Play();
    Seconds(2.0);
    EXPECT_TRUE(source->isPlaying());
    // After four passes the time is still below one clip length, so it counts within the current
    // pass and not from the first start.
    EXPECT_LT(source->time(), 0.5);
}

TEST_F(AudioSourceTest, SoundKeepsRealTimeWhenTheGameIsPaused) {
    source->Play();
    Time::SetTimeScale(0.0f);
    // Game time stands still here, but the frames still carry their real step, and 0.6 s of them
    // outlasts the clip.
    Seconds(0.6);
    EXPECT_FALSE(source->isPlaying());
    Time::SetTimeScale(1.0f);
}

TEST_F(AudioSourceTest, MissingClipPlaysNothing) {
    source->clip = "Sounds/none";
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(Audio::PlayOneShot("Sounds/none"));
    EXPECT_TRUE(Audio::PlayOneShot("Sounds/pop"));
}

TEST_F(AudioSourceTest, DisablingTheObjectStopsItsSound) {
    source->Play();
    source->gameObject()->SetActive(false);
    // No frame runs after SetActive, so the sound must stop within that call.
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, MasterVolumeIsClamped) {
    Audio::SetMasterVolume(0.25f);
    EXPECT_EQ(Audio::MasterVolume(), 0.25f);
    Audio::SetMasterVolume(3.0f);
    EXPECT_EQ(Audio::MasterVolume(), 1.0f);
}

}  // namespace

namespace {
using namespace engine;

TEST_F(AudioSourceTest, LoopingAskedForAfterTheStartKeepsASilentClipGoing) {
    source->Play();
    source->SetLoop(true);
    // 1.3 s is two whole passes of 0.5 s and 0.3 s of the third, which is the time expected below.
    Seconds(1.3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.3, 0.02);
    source->SetLoop(false);
    // Turning looping off lets the current pass finish: 0.3 + 0.25 = 0.55 s is past its end.
    Seconds(0.25);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ClipLengthComesFromTheFile) {
    // The length is known without playing the clip, and a clip that cannot be found has length 0.
    EXPECT_NEAR(source->clipLength(), 0.5, 1e-4);
    source->clip = "Sounds/none";
    EXPECT_EQ(source->clipLength(), 0.0);
}

// SDL's dummy driver consumes sound in real time without hardware, so the SDL_mixer path runs here.
TEST(MixerDevice, PlaysStopsAndEndsOnTheDummyDriver) {
    // SDL reads this variable when it opens audio, so it must be set before InstallAudio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto root = std::filesystem::temp_directory_path() / "brasswick_mixer_device";
    std::filesystem::create_directories(root / "Sounds");
    std::ofstream(root / "Sounds" / "blip.wav", std::ios::binary) << audio_test::MakeWav(22050, 1, 16, 0.2);
    Resources::SetRoots({root});
    {
        // The inner block destroys the engine before the folder is removed and the variable is
        // cleared.
        Engine engine;
        InstallAudio(engine, true);
        if (Audio::DeviceIsSilent()) GTEST_SKIP() << "SDL_mixer could not open the dummy device";
        auto* a = GameObject::Create("A")->AddComponent<AudioSource>();
        auto* b = GameObject::Create("B")->AddComponent<AudioSource>();
        a->clip = b->clip = "Sounds/blip";
        a->Play();
        b->Play();
        EXPECT_TRUE(a->isPlaying());
        EXPECT_TRUE(b->isPlaying());
        a->Stop();
        EXPECT_FALSE(a->isPlaying());
        EXPECT_TRUE(b->isPlaying()) << "stopping one sound left the other";
        // The delay lets the driver consume the sound, and the frame lets the engine notice its
        // end. 90 rounds of 10 ms allow at least 0.9 s for a 0.2 s clip, and the loop leaves early
        // once the sound is over.
        for (int i = 0; i < 90 && b->isPlaying(); ++i) {
            SDL_Delay(10);
            engine.Frame(1.0f / 60.0f);
        }
        EXPECT_FALSE(b->isPlaying()) << "the sound ended within its length and the grace";
        engine.Shutdown();
    }
    std::filesystem::remove_all(root);
    unsetenv("SDL_AUDIODRIVER");
}

// The game's music is Ogg Vorbis: the SDL_mixer device decodes it and keeps it looping.
TEST(MixerDevice, DecodesAndLoopsTheGamesOggMusic) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
    {
        Engine engine;
        InstallAudio(engine, true);
        if (Audio::DeviceIsSilent()) GTEST_SKIP() << "SDL_mixer could not open the dummy device";
        const auto clip = AudioClip::Load("Sounds/normalBg");
        ASSERT_TRUE(clip);
        // Non-null device data shows that the clip was decoded by the open device and not merely
        // read for its length.
        EXPECT_NE(clip->deviceData(), nullptr) << "decoded by the device";
        EXPECT_EQ(clip->info().sampleRate, 44100);
        EXPECT_EQ(clip->info().channels, 2);
        EXPECT_GT(clip->length(), 45.0);
        auto* music = GameObject::Create("Music")->AddComponent<AudioSource>();
        music->clip = "Sounds/normalBg";
        music->loop = true;
        music->music = true;
        music->Play();
        // About 100 ms of real time lets the driver take in some of the decoded music before the
        // check.
        for (int i = 0; i < 10; ++i) {
            SDL_Delay(10);
            engine.Frame(1.0f / 60.0f);
        }
        EXPECT_TRUE(music->isPlaying());
        engine.Shutdown();
    }
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
