// Music and sound effects through the audio manager's pools, with the player's saved switches.
#include "core/manager_audio.h"
#include "data/data_use_in_game.h"
#include "data/game_data_store.h"
#include "game_ui_fixture.h"

namespace {
using namespace Brasswick;
using game_ui_test::GameUiTest;

class ManagerAudioTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        audio = engine::GameObject::Create("Audio")->AddComponent<ManagerAudio>();
        audio->soundData.soundClick = "TestSounds/short";
    }
    engine::AudioSource* music(size_t i = 0) const { return audio->listMusic().at(i).Get(); }
    engine::AudioSource* sound(size_t i = 0) const { return audio->listSound().at(i).Get(); }
    int PlayingMusic() const {
        int n = 0;
        for (auto& h : audio->listMusic())
            if (h && h->isPlaying()) ++n;
        return n;
    }
    ManagerAudio* audio = nullptr;
};

TEST_F(ManagerAudioTest, FadedChangeToHalfVolumeFadesFiftyFramesBeforeTheNewTrack) {
    ManagerAudio::PlayMusic("TestSounds/long", true, 0.5f);
    ASSERT_EQ(audio->listMusic().size(), 1u);
    EXPECT_FLOAT_EQ(music()->volume, 0.5f);

    ManagerAudio::PlayMusic("TestSounds/other", false, 0.5f);
    int frames = 0;
    while (music()->clip != "TestSounds/other" && frames < 200) {
        Step();
        ++frames;
    }
    EXPECT_EQ(frames, 50);
    EXPECT_LT(music()->volume, 0.01f) << "the new track starts at the reached volume";
    Step();
    EXPECT_FLOAT_EQ(music()->volume, 0.5f) << "and comes up the next frame";
    EXPECT_EQ(PlayingMusic(), 1) << "one track at a time";
    EXPECT_TRUE(music()->loop);
    EXPECT_FALSE(audio->isChangingMusic());
}

TEST_F(ManagerAudioTest, FadeLowersTheOldTrackByOneHundredthAFrame) {
    ManagerAudio::PlayMusic("TestSounds/long", true, 1.0f);
    ManagerAudio::PlayMusic("TestSounds/other", false, 1.0f);
    EXPECT_NEAR(music()->volume, 0.99f, 1e-4f) << "the first step is taken at once";
    Step(5);
    for (int i = 0; i < 10; ++i) {
        const float before = music()->volume;
        Step();
        EXPECT_NEAR(before - music()->volume, 0.01f, 1e-4f);
    }
    EXPECT_EQ(music()->clip, "TestSounds/long");
}

TEST_F(ManagerAudioTest, ANewRequestCancelsAFadeInProgress) {
    ManagerAudio::PlayMusic("TestSounds/long", true, 1.0f);
    ManagerAudio::PlayMusic("TestSounds/other", false, 1.0f);
    Step(20);
    ManagerAudio::PlayMusic("TestSounds/short", true, 0.7f);
    EXPECT_EQ(music()->clip, "TestSounds/short");
    Seconds(2);
    EXPECT_EQ(music()->clip, "TestSounds/short") << "the cancelled fade never starts its track";
    EXPECT_FLOAT_EQ(music()->volume, 0.7f);
}

TEST_F(ManagerAudioTest, MusicSwitchOffPlaysSilentlyAndUnmuteGoesToFullVolume) {
    SaveGame::Get().Music = false;
    ManagerAudio::PlayMusic("TestSounds/long", false, 0.5f);
    Step(2);
    ASSERT_EQ(audio->listMusic().size(), 1u);
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FLOAT_EQ(music()->volume, 0.0f);
    SaveGame::Get().Music = true;
    ManagerAudio::UnMuteMusic();
    EXPECT_FLOAT_EQ(music()->volume, 1.0f) << "not the track's requested 0.5";
    ManagerAudio::MuteMusic();
    EXPECT_FLOAT_EQ(music()->volume, 0.0f);
}

TEST_F(ManagerAudioTest, OverlappingEffectsGrowThePoolAndFinishedOnesAreReused) {
    for (int i = 0; i < 10; ++i) ManagerAudio::PlaySound("TestSounds/short", false);
    EXPECT_EQ(audio->listSound().size(), 10u);
    for (auto& h : audio->listSound()) EXPECT_TRUE(h->isPlaying());
    Seconds(0.5);  // every 0.25 s effect is over
    for (int i = 0; i < 3; ++i) ManagerAudio::PlaySound("TestSounds/short", false);
    EXPECT_EQ(audio->listSound().size(), 10u);
    ManagerAudio::PlaySound("TestSounds/long", true);
    EXPECT_EQ(audio->listSound().size(), 10u) << "clear stops the others first";
    int playing = 0;
    for (auto& h : audio->listSound()) playing += h->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 1);
    for (auto& h : audio->listSound()) EXPECT_FALSE(h->loop);
}

TEST_F(ManagerAudioTest, SoundSwitchOffStartsTheEffectSilently) {
    SaveGame::Get().Sound = false;
    ManagerAudio::PlaySound("TestSounds/short", false);
    ASSERT_EQ(audio->listSound().size(), 1u);
    EXPECT_TRUE(sound()->isPlaying());
    EXPECT_FLOAT_EQ(sound()->volume, 0.0f);
    SaveGame::Get().Sound = true;
    ManagerAudio::PlaySound("TestSounds/short", false);
    EXPECT_FLOAT_EQ(sound(0)->volume, 1.0f) << "every effect follows the switch";
    EXPECT_FLOAT_EQ(sound(1)->volume, 1.0f);
}

TEST_F(ManagerAudioTest, MissingClipPlaysNothing) {
    ManagerAudio::PlaySound("", false);
    EXPECT_TRUE(audio->listSound().empty());
    ManagerAudio::PlayMusic("TestSounds/long", true, 1.0f);
    ManagerAudio::PlayMusic("", true, 1.0f);
    EXPECT_EQ(PlayingMusic(), 0) << "the old track stops, nothing new starts";
}

TEST_F(ManagerAudioTest, PauseAndResumeActOnTheirOwnPool) {
    ManagerAudio::PlayMusic("TestSounds/long", true, 1.0f);
    ManagerAudio::PlaySound("TestSounds/long", false);
    ManagerAudio::PauseMusic();
    EXPECT_FALSE(music()->isPlaying());
    EXPECT_TRUE(sound()->isPlaying());
    ManagerAudio::ResumeMusic();
    EXPECT_TRUE(music()->isPlaying());
    ManagerAudio::StopSound();
    EXPECT_FALSE(sound()->isPlaying());
    EXPECT_TRUE(music()->isPlaying());
}

TEST_F(ManagerAudioTest, FirstLiveManagerIsUsedAndADestroyedOneGivesWayToTheNext) {
    auto* second = engine::GameObject::Create("Audio2")->AddComponent<ManagerAudio>();
    EXPECT_EQ(ManagerAudio::Instance(), audio);
    EXPECT_EQ(ManagerAudio::Data(), &audio->soundData);
    engine::Destroy(audio->gameObject());
    Step();
    EXPECT_EQ(ManagerAudio::Instance(), nullptr);
    EXPECT_EQ(ManagerAudio::Data(), nullptr);
    ManagerAudio::PlaySound("TestSounds/short", false);  // nothing, no crash
    ManagerAudio::PlayMusic("TestSounds/long", false, 1.0f);
    ManagerAudio::MuteMusic();
    EXPECT_TRUE(second->listSound().empty());

    auto* third = engine::GameObject::Create("Audio3")->AddComponent<ManagerAudio>();
    EXPECT_EQ(ManagerAudio::Instance(), third);
}

// The switches come from the saved record, through the load of the player state.
struct SavedSwitches {
    const char* name;
    bool music, sound;
    friend void PrintTo(const SavedSwitches& c, std::ostream* os) { *os << c.name; }
};

class SavedSwitchesTest : public ManagerAudioTest, public ::testing::WithParamInterface<SavedSwitches> {};

TEST_P(SavedSwitchesTest, LoadedRecordDecidesWhatIsAudible) {
    const SavedSwitches c = GetParam();
    SaveGame::Get().Music = !c.music;  // the opposite, so that only the load can set them right
    SaveGame::Get().Sound = !c.sound;
    GameData record = GameData::WithoutTables();
    record.music = c.music;
    record.sound = c.sound;
    GameDataStore::Write(engine::Preferences::Current(), record);
    DataUseInGame::LoadData();

    ManagerAudio::PlayMusic("TestSounds/long", true, 0.8f);
    ManagerAudio::PlaySound("TestSounds/short", false);
    EXPECT_FLOAT_EQ(music()->volume, c.music ? 0.8f : 0.0f);
    EXPECT_FLOAT_EQ(sound()->volume, c.sound ? 1.0f : 0.0f);
    EXPECT_TRUE(music()->isPlaying()) << "silent, not stopped";
    EXPECT_TRUE(sound()->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Switches, SavedSwitchesTest,
                         ::testing::Values(SavedSwitches{"BothOn", true, true}, SavedSwitches{"MusicOff", false, true},
                                           SavedSwitches{"SoundOff", true, false}, SavedSwitches{"BothOff", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
