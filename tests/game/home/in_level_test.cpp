// What the home screen does while a level runs and when it ends, its markers and counters, the
// in-level settings bar and the power popup.
#include <gtest/gtest.h>

#include <set>

#include "core/save_game.h"
#include "data/end_game_data.h"
#include "engine/prefs/preferences.h"
#include "home/info_bar.h"
#include "home/power_popup.h"
#include "home/progress_panel.h"
#include "home_fixture.h"
#include "levels/raid_map_data.h"

namespace {

using namespace Brasswick;
using home_test::HomeTest;

using InLevelTest = HomeTest;

// Drives the opened home screen mostly by raising the events a running level would raise, then
// reads labels, bars and panels. The settings bar and the power popup are called or tapped
// directly, since they act on the player's input. Payload types matter: a wave event carries
// RaidMapData and the prize event EndGameData, and a payload of another type must be logged and
// otherwise ignored. Motions and the bonus clock need Wait, so checks placed before and after it
// see different stages.
TEST_F(InLevelTest, TheBonusTimerCountsDownAndEndsTheBonusLevel) {
    UIController* home = OpenHome();
    ASSERT_NE(home, nullptr);
    // Set before the event, which starts the countdown from this value and takes it as the full
    // length of the bar.
    home->time = 3.0f;
    auto& over = Listen(EventCMD::EVENT_BONUS_OVER);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_BONUS_GAME_START);
    EXPECT_TRUE(Shown(home->nTimebar));
    EXPECT_EQ(home->txtTime->text(), "Timer: 3");
    Wait(1.0);
    EXPECT_EQ(home->txtTime->text(), "Timer: 2");
    // Two of three seconds are left. The wide tolerance allows for time moving in whole frames.
    EXPECT_NEAR(home->imgTimeValue->fillAmount, 2.0f / 3.0f, 0.05f);
    EXPECT_TRUE(over.empty());
    // 3.3 seconds in total, a little past the end, and the event must still have been raised
    // exactly once.
    Wait(2.3);
    ASSERT_EQ(over.size(), 1u);
    // any_cast throws if the payload is not a bool, so this line checks the type along with the
    // value.
    EXPECT_TRUE(std::any_cast<bool>(over[0]));
    EXPECT_FALSE(Shown(home->nTimebar));
}

TEST_F(InLevelTest, TimerSecondsRoundHalvesToEven) {
    UIController* home = OpenHome();
    ASSERT_NE(home, nullptr);
    struct Case { double remaining; const char* text; };
    for (Case c : {Case{2.5, "Timer: 2"}, Case{3.5, "Timer: 4"}, Case{2.49, "Timer: 2"}, Case{0.5, "Timer: 0"}}) {
        home->ShowBonusTime(c.remaining, 10);
        EXPECT_EQ(home->txtTime->text(), c.text) << c.remaining;
    }
}

TEST_F(InLevelTest, TheRaidWaveBannerShowsTheWaves) {
    UIController* home = OpenHome();
    ASSERT_NE(home, nullptr);
    // The total comes first and the current wave second, so {5, 2} reads as 2/5.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_CHANGE_WAVE, RaidMapData{5, 2});
    EXPECT_EQ(home->txtWave->text(), "Wave 2/5");
    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_CHANGE_WAVE, EventPayload(3));  // wrapped: a typed one would not compile
    EXPECT_EQ(home->txtWave->text(), "Wave 2/5") << "a payload without waves changes nothing";
    EXPECT_TRUE(LoggedError("EVENT_RAID_CHANGE_WAVE"));
}

// The panel exists from the start but is hidden, and the prize event is what makes it visible.
TEST_F(InLevelTest, TheLevelsPrizeOpensTheResultsPanel) {
    UIController* home = OpenHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->panelProgress);
    EXPECT_FALSE(Shown(home->panelProgress));
    EndGameData result;
    result.isWin = true;
    result.percentage = 1;
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, result);
    EXPECT_TRUE(Shown(home->panelProgress));
    EXPECT_NE(home->panelProgress->GetComponent<ProgressPanel>(), nullptr);
}

// The amount is added to what the label shows: 12,500 + 500 gives 13,000 with its comma, and 7 + 3
// gives 10.
TEST_F(InLevelTest, CounterLabelsAddToTheNumberTheyShow) {
    UIController* home = OpenHome([](GameData& d) {
        d.userGold = 12500;
        d.userDiamond = 7;
    });
    ASSERT_NE(home, nullptr);
    home->UpdateCoinByAmount(500);
    home->UpdateDiamondByAmount(3);
    EXPECT_EQ(home->txtCoin->text(), "13,000");
    EXPECT_EQ(home->txtDiamond->text(), "10");
}

// TriggerNoti depends on the marker's present state as well as on the data, so the order of the
// calls below matters. A claimable quest shows the marker; without one, a visible marker is hidden
// and a hidden one is decided by the achievements.
TEST_F(InLevelTest, TheQuestMarkerFollowsClaimableQuestsThenAchievements) {
    UIController* home = OpenHome();
    ASSERT_NE(home, nullptr);
    engine::GameObject* marker = home->nQuestNoti.Get();
    ASSERT_NE(marker, nullptr);
    // Puts every quest at 0 of 5 so that none is claimable by accident. The commas keep the three
    // assignments in one loop statement.
    for (Quest& q : data().questStats.listQuest) q.currentProgress = 0, q.requiredProgress = 5, q.isComplete = false;
    data().listAchievement.clear();

    data().questStats.listQuest[0].currentProgress = 5;
    marker->SetActive(false);
    home->TriggerNoti();
    EXPECT_TRUE(marker->activeSelf()) << "a claimable quest shows it";

    // The marker is left visible here on purpose, because the next call has to meet it in that
    // state.
    data().questStats.listQuest[0].currentProgress = 0;
    Achievement a;
    a.data.REQUIRED = 3;
    a.currentProgress = 3;
    data().listAchievement.push_back(a);
    home->TriggerNoti();
    EXPECT_FALSE(marker->activeSelf()) << "shown without a claimable quest: this call hides it";
    home->TriggerNoti();
    EXPECT_TRUE(marker->activeSelf()) << "the next call looks at achievements";
    data().listAchievement[0].isClaimed = true;
    // Hidden by hand first: with the marker visible, the call would hide it anyway and prove
    // nothing about the claimed achievement.
    marker->SetActive(false);
    home->TriggerNoti();
    EXPECT_FALSE(marker->activeSelf());
}

// One toggle has to reach four places: the bar's flag and picture, the stored preference, the
// running SaveGame and the saved record.
TEST_F(InLevelTest, TheSettingsBarSwitchesAndStoresMusicAndSound) {
    UIController* home = OpenHome();
    ASSERT_NE(home, nullptr);
    home->StartGame();
    ASSERT_TRUE(Shown(home->nInLevelBar));
    InfoBar* bar = home->nInLevelBar->GetComponent<InfoBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->music);
    EXPECT_EQ(bar->txtLevel->text(), "LEVEL 1");
    bar->ToggleMusic();
    EXPECT_FALSE(bar->music);
    // The fallback 1 is the opposite of the expected 0, so a missing key fails the check. The
    // sound check below uses 0 against 1 for the same reason.
    EXPECT_EQ(engine::Preferences::Current().GetInt("music", 1), 0);
    ASSERT_TRUE(bar->imgMusic && bar->imgSound);
    EXPECT_EQ(bar->imgMusic->sprite, bar->sprMusicOff);
    EXPECT_EQ(bar->btnMusic->Img()->sprite, "Sprites/Interface/ButtonBlue") << "the button keeps its face";
    EXPECT_FALSE(SaveGame::Get().Music) << "heard at once";
    EXPECT_FALSE(Stored().music) << "and kept for the next load";
    // Off and on again, so the test ends on the value a single toggle would not leave.
    bar->ToggleSound();
    bar->ToggleSound();
    EXPECT_EQ(engine::Preferences::Current().GetInt("sound", 0), 1);
    EXPECT_EQ(bar->imgSound->sprite, bar->sprSoundOn);
    bar->ShowSetting();
    EXPECT_TRUE(Shown(bar->imgGray));
    // Longer than the opening motion, which scales the panel up to 1; closing brings it back to 0
    // and takes the grey cover away.
    Wait(0.6);
    EXPECT_NEAR(bar->inGameSetting->transform().localScale().x, 1.0f, 1e-3f);
    bar->HideSetting();
    Wait(0.6);
    EXPECT_FALSE(Shown(bar->imgGray));
    EXPECT_NEAR(bar->inGameSetting->transform().localScale().x, 0.0f, 1e-3f);
}

// Indices into listSpritePower are the powers themselves, so the list has to keep the order of the
// constants.
TEST_F(InLevelTest, ThePowerPopupOffersTwoDifferentPowersButNeverTheAvoidedOne) {
    auto* g = engine::GameObject::Create("PowerPopup");
    g->SetActive(false);
    auto* popup = g->AddComponent<PowerPopup>();
    popup->listSpritePower = {"Sprites/Icons/Speed", "Sprites/Icons/Magnet", "Sprites/Icons/Shield", "Sprites/Icons/Heart"};
    popup->avoidIndex = PowerPopup::SHIELD;
    std::set<int> seen;
    // One draw shows just two of the three allowed powers. Sixty draws make it all but certain
    // that each of them comes up, which the set at the end relies on.
    for (int i = 0; i < 60; ++i) {
        popup->SetInfo();
        ASSERT_EQ(popup->tempList.size(), 2u);
        EXPECT_NE(popup->tempList[0], popup->tempList[1]);
        for (int p : popup->tempList) {
            EXPECT_NE(p, PowerPopup::SHIELD);
            seen.insert(p);
        }
    }
    EXPECT_EQ(seen, (std::set<int>{PowerPopup::SPEED, PowerPopup::MAGNETIC, PowerPopup::HEALTH}));
}

// With two powers and index 1 avoided, only 0 is left. SetInfo must offer that single power and
// log an error.
TEST_F(InLevelTest, ThePowerPopupWithTooFewPowersOffersWhatThereIs) {
    auto* popup = engine::GameObject::Create("PowerPopup")->AddComponent<PowerPopup>();
    popup->listSpritePower = {"Sprites/Icons/Speed", "Sprites/Icons/Magnet"};
    popup->avoidIndex = 1;
    popup->SetInfo();  // drawing until a new index comes up would never end here
    EXPECT_EQ(popup->tempList, (std::vector<int>{0}));
    EXPECT_TRUE(LoggedError("fewer than two powers"));
}

}  // namespace

namespace {

TEST_F(InLevelTest, ThePowerPopupOpensFromItsDocumentAndClosesOnEitherChoice) {
    ASSERT_NE(OpenHome(), nullptr);
    // The second pass also shows that the popup opens again after it was closed.
    for (bool decline : {true, false}) {
        PowerPopup* popup = PowerPopup::Show(PowerPopup::HEALTH);
        ASSERT_NE(popup, nullptr);
        Frame();
        EXPECT_TRUE(Shown(popup->gameObject()));
        ASSERT_EQ(popup->tempList.size(), 2u);
        for (int p : popup->tempList) EXPECT_NE(p, PowerPopup::HEALTH);
        // The picture has to belong to the power that a tap on the same button would choose.
        EXPECT_EQ(popup->imgPower1->sprite, popup->listSpritePower[static_cast<size_t>(popup->tempList[0])]);
        // Copied before the tap, so the last check doesn't rest on what closing does to the list.
        const int offered = popup->tempList[0];
        Wait(0.5);  // the opening motion
        Tap(decline ? *popup->btnNoThank->gameObject() : *popup->btnItem1->gameObject());
        EXPECT_FALSE(Shown(popup->gameObject()));
        // Declining reports -1, which can't be mistaken for a power because indices start at 0.
        EXPECT_EQ(popup->chosen(), decline ? -1 : offered);
    }
}

}  // namespace

namespace {

TEST_F(InLevelTest, TheHomeButtonOfTheSettingsBarGoesBackToTheHomeScreen) {
    UIController* home = OpenHome([](GameData& d) { d.currentTut = TutType::NONE; });
    ASSERT_NE(home, nullptr);
    home->StartGame();
    InfoBar* bar = home->nInLevelBar->GetComponent<InfoBar>();
    ASSERT_NE(bar, nullptr);
    // A handle, unlike a raw pointer, can be asked later whether its object still exists. After
    // the reload, home and bar must not be used any more.
    const engine::Handle<UIController> before = home;
    bar->ShowSetting();
    bar->BackToHome();
    // Two frames for the scene to be loaded again and the new screen to come up.
    Frame();
    Frame();
    // Looked up afresh, since the controller fetched at the top belonged to the old scene.
    UIController* again = UIController::instance();
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(before) << "\"Gameplay\" was loaded again: the old screen is gone";
    EXPECT_TRUE(Shown(again->nDisplay));
}

}  // namespace
