// Music and sound effects through the audio manager's pools, with the player's saved switches, the
// kinds that rank the sounds when voices run short, and the saved music and effects volumes.
#include "core/audio_volumes.h"
#include "core/manager_audio.h"
#include "core/sound_kind.h"
#include "engine/audio/audio.h"
#include "data/data_use_in_game.h"
#include "data/game_data_store.h"
#include "game_ui_fixture.h"

namespace {
using namespace Brasswick;
using game_ui_test::GameUiTest;

// Runs the audio manager in a silent engine and checks what each request leaves behind. SetUp
// creates one ManagerAudio after the base engine is up; the tests then call its static functions
// and read the sources in its two pools, one for music and one for effects. Volumes, playing state
// and mix come straight from those sources, while time passes only when a test steps frames. The
// saved switches are set by hand, or loaded from a stored record in the parameterized suite at the
// end.
class ManagerAudioTest : public GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        audio = engine::GameObject::Create("Audio")->AddComponent<ManagerAudio>();
        // This field is what gives "TestSounds/short" the Interface kind in the kinds test below.
        audio->soundData.soundClick = "TestSounds/short";
    }
    // The at() call throws when the pool has no source at i, so a test that expects too many
    // sources fails instead of reading past the end.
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

    // With false as the second argument the old track fades out first; with true, as in the call
    // above, the new one starts at once.
    ManagerAudio::PlayMusic("TestSounds/other", false, 0.5f);
    int frames = 0;
    // The limit of 200 frames ends the loop if the change never comes.
    while (music()->clip != "TestSounds/other" && frames < 200) {
        Step();
        ++frames;
    }
    // A fade from 0.5 in steps of 0.01 takes 50 steps, so the clip changes on frame 50.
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
    // Sixteen steps in all, one in the call, five here and ten in the loop, bring the volume from
    // 1.0 to about 0.84. That is far from silence, so the old clip must still be the one playing
    // at the end.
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
    // A fade from full volume needs about 100 frames, so after 20 it is still under way. The two
    // seconds stepped later are 120 frames more, enough for the old fade to have finished and
    // swapped the clip if it were still running.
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
    // The track runs at volume zero instead of being held back, so turning the music on needs only
    // a change of volume.
    EXPECT_TRUE(music()->isPlaying());
    EXPECT_FLOAT_EQ(music()->volume, 0.0f);
    SaveGame::Get().Music = true;
    ManagerAudio::UnMuteMusic();
    EXPECT_FLOAT_EQ(music()->volume, 1.0f) << "not the track's requested 0.5";
    ManagerAudio::MuteMusic();
    EXPECT_FLOAT_EQ(music()->volume, 0.0f);
}

TEST_F(ManagerAudioTest, OverlappingEffectsGrowThePoolAndFinishedOnesAreReused) {
    // Ten different clips: copies of one clip are capped.
    for (int i = 0; i < 10; ++i) ManagerAudio::PlaySound(AddTestSound("short" + std::to_string(i), 0.25), false);
    // No frame is stepped between the calls, so every earlier source is still busy and each call
    // has to add a new one.
    EXPECT_EQ(audio->listSound().size(), 10u);
    for (auto& h : audio->listSound()) EXPECT_TRUE(h->isPlaying());
    Seconds(0.5);  // every 0.25 s effect is over
    for (int i = 0; i < 3; ++i) ManagerAudio::PlaySound("TestSounds/short", false);
    EXPECT_EQ(audio->listSound().size(), 10u);
    // Here true means clear: the three short effects just started are stopped, which leaves one
    // source playing out of the ten.
    ManagerAudio::PlaySound("TestSounds/long", true);
    EXPECT_EQ(audio->listSound().size(), 10u) << "clear stops the others first";
    int playing = 0;
    for (auto& h : audio->listSound()) playing += h->isPlaying() ? 1 : 0;
    EXPECT_EQ(playing, 1);
    // Effects never loop, unlike the music source; a looping effect would never finish and so
    // never come free for reuse.
    for (auto& h : audio->listSound()) EXPECT_FALSE(h->loop);
}

TEST_F(ManagerAudioTest, SoundSwitchOffStartsTheEffectSilently) {
    SaveGame::Get().Sound = false;
    ManagerAudio::PlaySound("TestSounds/short", false);
    ASSERT_EQ(audio->listSound().size(), 1u);
    EXPECT_TRUE(sound()->isPlaying());
    EXPECT_FLOAT_EQ(sound()->volume, 0.0f);
    SaveGame::Get().Sound = true;
    // The first effect is still running, as no frame has passed, so this one gets a second source.
    // The same call also lifts the first source from 0 to 1.
    ManagerAudio::PlaySound("TestSounds/short", false);
    EXPECT_FLOAT_EQ(sound(0)->volume, 1.0f) << "every effect follows the switch";
    EXPECT_FLOAT_EQ(sound(1)->volume, 1.0f);
}

TEST_F(ManagerAudioTest, MissingClipPlaysNothing) {
    ManagerAudio::PlaySound("", false);
    // The empty name is turned away before a source is added to the pool.
    EXPECT_TRUE(audio->listSound().empty());
    ManagerAudio::PlayMusic("TestSounds/long", true, 1.0f);
    ManagerAudio::PlayMusic("", true, 1.0f);
    EXPECT_EQ(PlayingMusic(), 0) << "the old track stops, nothing new starts";
}

TEST_F(ManagerAudioTest, PauseAndResumeActOnTheirOwnPool) {
    ManagerAudio::PlayMusic("TestSounds/long", true, 1.0f);
    // Both pools hold the same five-second clip, so pausing and stopping have to choose by pool
    // and not by clip name, and neither sound can end by itself during the test.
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
    // The second manager is still alive but does not step in. A manager takes the place only if it
    // is created while no other holds it, as the third one does below.
    EXPECT_EQ(ManagerAudio::Instance(), nullptr);
    EXPECT_EQ(ManagerAudio::Data(), nullptr);
    ManagerAudio::PlaySound("TestSounds/short", false);  // nothing, no crash
    ManagerAudio::PlayMusic("TestSounds/long", false, 1.0f);
    ManagerAudio::MuteMusic();
    // The play calls made without an instance must not be passed on to the surviving manager.
    EXPECT_TRUE(second->listSound().empty());

    auto* third = engine::GameObject::Create("Audio3")->AddComponent<ManagerAudio>();
    EXPECT_EQ(ManagerAudio::Instance(), third);
}

struct KindCase {
    const char* clip;
    SoundKind kind;
};

// The kind follows from the sound data field that names the clip, so the four fields are filled
// with known names first. A clip's own path does not decide it: "TestSounds/win" is a Sting only
// because the victory field holds it.
TEST_F(ManagerAudioTest, EveryEffectHasTheKindOfWhereItIsDeclared) {
    audio->soundData.victory = "TestSounds/win";
    audio->soundData.lose = "TestSounds/lost";
    audio->soundData.treasureChest = "TestSounds/chest";
    audio->soundData.allyCollect = "TestSounds/ally";
    for (const KindCase& c : {KindCase{"TestSounds/win", SoundKind::Sting}, KindCase{"TestSounds/lost", SoundKind::Sting},
                              KindCase{"TestSounds/short", SoundKind::Interface}, KindCase{"TestSounds/chest", SoundKind::Reward},
                              KindCase{"TestSounds/ally", SoundKind::Reward}, KindCase{"Sounds/UI/whoosh", SoundKind::Interface},
                              KindCase{"Sounds/Weapons/rifle_shoot", SoundKind::Combat}, KindCase{"Sounds/Weapons/explosion", SoundKind::Combat}})
        EXPECT_EQ(KindOfEffect(audio->soundData, c.clip), c.kind) << c.clip;
    // An empty field and an empty request are equal strings. Without a rule that skips empty
    // fields, the request would get the kind of mergeSuccess instead of falling back to Combat.
    audio->soundData.mergeSuccess = "";
    EXPECT_EQ(KindOfEffect(audio->soundData, ""), SoundKind::Combat) << "an empty field names no clip";
}

TEST_F(ManagerAudioTest, KindsRankTheFightBelowTheInterfaceAndRewardsAndOnlyStingsDuck) {
    // Listed from lowest to highest rank. Comparing neighbours with a strict less-than is enough
    // to prove the whole order and that no two kinds tie.
    const SoundKind order[] = {SoundKind::Combat, SoundKind::Interface, SoundKind::Reward, SoundKind::Sting, SoundKind::Music};
    for (size_t i = 1; i < std::size(order); ++i) EXPECT_LT(MixOf(order[i - 1]).priority, MixOf(order[i]).priority) << i;
    for (SoundKind k : order) {
        // Comparing two conditions for equality tests both directions: Music is on the music bus
        // and no other kind is. The next line does the same for Sting and ducking, where 1.0
        // leaves the music as loud as it was.
        EXPECT_EQ(MixOf(k).bus == engine::AudioBus::Music, k == SoundKind::Music);
        EXPECT_EQ(MixOf(k).duckMusic < 1.0f, k == SoundKind::Sting);
        EXPECT_GT(MixOf(k).maxCopies, 0);
    }
    EXPECT_LE(MixOf(SoundKind::Combat).maxCopies, 4) << "thirty rifles are a few rifle voices";
}

TEST_F(ManagerAudioTest, ThePoolsPlayTheirSoundsWithTheirKindsMix) {
    // Naming the clip in the victory field makes the first effect a Sting. Effects land in the
    // pool in call order, so sound(0) is that one and sound(1) the unnamed clip.
    audio->soundData.victory = "TestSounds/other";
    ManagerAudio::PlayMusic("TestSounds/long", true, 0.5f);
    ManagerAudio::PlaySound("TestSounds/other", false);
    ManagerAudio::PlaySound("TestSounds/long", false);  // no field names it: a fight's sound
    ASSERT_EQ(audio->listSound().size(), 2u);
    EXPECT_TRUE(music()->music);
    EXPECT_EQ(music()->priority, MixOf(SoundKind::Music).priority);
    EXPECT_FALSE(sound(0)->music);
    EXPECT_EQ(sound(0)->priority, MixOf(SoundKind::Sting).priority);
    EXPECT_FLOAT_EQ(sound(0)->duckMusic, MixOf(SoundKind::Sting).duckMusic);
    EXPECT_EQ(sound(1)->priority, MixOf(SoundKind::Combat).priority);
    EXPECT_FLOAT_EQ(sound(1)->duckMusic, 1.0f);
}

TEST_F(ManagerAudioTest, InAFightThatFillsEveryVoiceTheVictoryAndTheClickStillPlay) {
    // No frame is stepped in this test, so no clip ends by itself. A new sound finds room only by
    // taking a voice from another.
    audio->soundData.victory = AddTestSound("win", 2.0);
    audio->soundData.soundClick = AddTestSound("click", 0.2);
    ManagerAudio::PlayMusic("TestSounds/long", true, 0.5f);
    // Thirty kinds of shot, each fired over and over: far more than there are voices.
    std::vector<std::string> shots;
    for (int i = 0; i < 30; ++i) shots.push_back(AddTestSound("shot" + std::to_string(i), 2.0));
    // Four rounds of thirty shots are 120 requests. Each clip may have up to the Combat limit of
    // copies, so the repeats help to fill the voices.
    for (int round = 0; round < 4; ++round)
        for (const std::string& shot : shots) ManagerAudio::PlaySound(shot, false);
    EXPECT_GE(engine::Audio::VoicesInUse(), 60) << "the fight fills the voices";
    // Played only after the voices are full, so both sounds have to win a voice by rank, and not
    // by coming first.
    ManagerAudio::PlaySound(audio->soundData.victory, false);
    ManagerAudio::PlaySound(audio->soundData.soundClick, false);
    // Counts by clip name. Each of the two was played once, so a result of 2 means that both are
    // still heard.
    const auto important = [this] {
        int n = 0;
        for (auto& h : audio->listSound())
            if (h && h->isPlaying() && (h->clip == audio->soundData.victory || h->clip == audio->soundData.soundClick)) ++n;
        return n;
    };
    EXPECT_EQ(important(), 2);
    EXPECT_EQ(PlayingMusic(), 1) << "no shot takes the music's voice";
    // Thirty more shots arrive while the victory and the click are playing, to check that an
    // important sound also keeps its voice once it has one.
    for (const std::string& shot : shots) ManagerAudio::PlaySound(shot, false);
    EXPECT_EQ(important(), 2) << "later shots take shots' voices";
    EXPECT_EQ(PlayingMusic(), 1);
    EXPECT_TRUE(std::none_of(errors.begin(), errors.end(), [](const std::string& e) { return e.find("audio:") != std::string::npos; }))
        << "a shot takes a shot's voice; nothing is skipped";
}

TEST_F(ManagerAudioTest, VolumesAreSavedBesideTheSwitchesAndAppliedWhenTheManagerWakes) {
    auto& prefs = engine::Preferences::Current();
    AudioVolumes::SetMusic(0.4f);
    AudioVolumes::SetSound(0.25f);
    // The fallback of -1 lies outside the volume range, so a key that was never written cannot
    // pass for a saved value.
    EXPECT_FLOAT_EQ(prefs.GetFloat(AudioVolumes::kMusicKey, -1), 0.4f);
    EXPECT_FLOAT_EQ(prefs.GetFloat(AudioVolumes::kSoundKey, -1), 0.25f);
    // Getting the fallback of 7 back proves that nothing was stored under the key of the switch.
    EXPECT_EQ(prefs.GetInt("music", 7), 7) << "the switches keep their own keys";
    EXPECT_EQ(prefs.GetInt("sound", 7), 7);
    EXPECT_FLOAT_EQ(engine::Audio::BusVolume(engine::AudioBus::Music), 0.4f) << "applied at once";
    EXPECT_FLOAT_EQ(engine::Audio::BusVolume(engine::AudioBus::Effects), 0.25f);

    // Both buses are set to full so that 0.4 and 0.25 can come back only through the new manager
    // reading the saved volumes.
    engine::Audio::SetBusVolume(engine::AudioBus::Music, 1.0f);  // as a fresh start would have them
    engine::Audio::SetBusVolume(engine::AudioBus::Effects, 1.0f);
    engine::Destroy(audio->gameObject());
    Step();
    engine::GameObject::Create("Audio")->AddComponent<ManagerAudio>();
    EXPECT_FLOAT_EQ(engine::Audio::BusVolume(engine::AudioBus::Music), 0.4f);
    EXPECT_FLOAT_EQ(engine::Audio::BusVolume(engine::AudioBus::Effects), 0.25f);
    // 3.0 is above the range and is read back as 1.0.
    AudioVolumes::SetMusic(3.0f);
    EXPECT_FLOAT_EQ(AudioVolumes::Music(), 1.0f) << "clamped";
}

// The switches come from the saved record, through the load of the player state.
struct SavedSwitches {
    const char* name;
    bool music, sound;
    // GoogleTest finds this function through the type and prints the case's name in failures,
    // instead of the raw bytes of the struct.
    friend void PrintTo(const SavedSwitches& c, std::ostream* os) { *os << c.name; }
};

// The first base brings the engine and the manager, the second one GetParam, which TEST_P needs.
class SavedSwitchesTest : public ManagerAudioTest, public ::testing::WithParamInterface<SavedSwitches> {};

TEST_P(SavedSwitchesTest, LoadedRecordDecidesWhatIsAudible) {
    const SavedSwitches c = GetParam();
    SaveGame::Get().Music = !c.music;  // the opposite, so that only the load can set them right
    SaveGame::Get().Sound = !c.sound;
    // The record goes into the current store first, and LoadData then reads it back and sets the
    // switches. Sounds are started only after that.
    GameData record = GameData::WithoutTables();
    record.music = c.music;
    record.sound = c.sound;
    GameDataStore::Write(engine::Preferences::Current(), record);
    DataUseInGame::LoadData();

    ManagerAudio::PlayMusic("TestSounds/long", true, 0.8f);
    ManagerAudio::PlaySound("TestSounds/short", false);
    // The request of 0.8 differs from full volume, so the check also shows that the track's own
    // volume is kept. For MusicOff the expected values are 0 for the music and 1 for the effect.
    EXPECT_FLOAT_EQ(music()->volume, c.music ? 0.8f : 0.0f);
    EXPECT_FLOAT_EQ(sound()->volume, c.sound ? 1.0f : 0.0f);
    EXPECT_TRUE(music()->isPlaying()) << "silent, not stopped";
    EXPECT_TRUE(sound()->isPlaying());
}

// The last argument names each test after its case, such as one ending in /MusicOff. GoogleTest
// requires these names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Switches, SavedSwitchesTest,
                         ::testing::Values(SavedSwitches{"BothOn", true, true}, SavedSwitches{"MusicOff", false, true},
                                           SavedSwitches{"SoundOff", true, false}, SavedSwitches{"BothOff", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
