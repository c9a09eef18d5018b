// The home screen as "Gameplay" opens: what it shows from the saved record, the tutorial step it
// points at, the level strip, and the start button.
#include <gtest/gtest.h>

#include "combat/mob_controller.h"
#include "engine/ui/floating_joystick.h"
#include "levels/manager_gameplay.h"
#include "home/manager_tutorial.h"
#include "home/map_progress.h"
#include "home/home_screens.h"
#include "home_fixture.h"
#include "services/config_sdk.h"

namespace {

using namespace Brasswick;
using home_test::HomeTest;

using HomeStartTest = HomeTest;

// Opens the home screen on a saved record that each test edits through the callback given to
// OpenHome, then checks labels, visibility, tutorial step and strip. Input arrives either as a Tap
// on a button, as a direct call such as StartGame, or as a raised event, and the tests compare
// what these routes change. data() reads the record in use while Stored() reads the saved one, so
// a repair can be checked in both. Listen has to come before the action whose events it is to
// collect.
TEST_F(HomeStartTest, ANewGameShowsItsRecordAndPointsAtTheStartButton) {
    UIController* home = OpenHome([](GameData& d) {
        d.userGold = 12500;
        d.userDiamond = 30;
    });
    ASSERT_NE(home, nullptr);
    SettleHome();
    EXPECT_EQ(home->txtCoin->text(), "12,500");
    EXPECT_EQ(home->txtDiamond->text(), "30");
    EXPECT_EQ(home->txtLevel->text(), "LV.1");
    EXPECT_TRUE(Shown(home->nDisplay));
    EXPECT_FALSE(Shown(home->nTimebar));
    EXPECT_FALSE(Shown(home->nBossHp));
    EXPECT_FALSE(Shown(home->nTutorial));
    EXPECT_FALSE(Shown(home->joystick));
    EXPECT_FALSE(Shown(home->panelProgress));
    EXPECT_FALSE(home->btnBooster3->Disable());
    EXPECT_EQ(ConfigSDK::instance().currLevel, 1);
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::GAME_START);
    ASSERT_TRUE(ManagerTutorial::Instance()->target);
    EXPECT_EQ(ManagerTutorial::Instance()->target.Get(), home->btnStart->gameObject());
}

// The list of buttons must stay hidden at low and high levels alike, so that passing an unlock
// level doesn't bring one back. The start button is the one that has to remain.
TEST_F(HomeStartTest, ButtonsOfScreensThisBuildLacksAreHiddenAtEveryLevel) {
    for (int level : {1, 4, 6, 12}) {
        SCOPED_TRACE(level);
        UIController* home = OpenHome([level](GameData& d) { d.userLevel = level; });
        ASSERT_NE(home, nullptr);
        SettleHome();
        // Goes over pointers to the handles, so an empty handle can be reported as missing and not
        // dereferenced for its name.
        for (auto* b : {&home->btnStore, &home->btnShop, &home->btnEquipment, &home->btnQuest,
                        &home->btnBattlePass, &home->btnSetting})
            EXPECT_FALSE(Shown(*b)) << (*b ? (*b)->name() : "missing");
        // The war button and its locked form are checked only where kGameModes is off; with game
        // modes on, their visibility is left to the level rules.
        if (!HomeScreens::kGameModes) {
            EXPECT_FALSE(Shown(home->btnWar));
            EXPECT_FALSE(Shown(home->nWarDisabled));
        }
        EXPECT_TRUE(Shown(home->btnStart));
    }
}

// The saved record asks for the WAR step. With its button hidden the step could not be finished,
// so the screen must drop it to NONE.
TEST_F(HomeStartTest, TheWarStepIsNotPointedAtAHiddenWarButton) {
    OpenHome([](GameData& d) {
        d.userLevel = 7;
        d.currentTut = TutType::WAR;
    });
    SettleHome();
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE);
}

// Level 13 is place 3 of its run: stops 1 and 2 are passed, 3 is current and 4 to 9 are ahead.
TEST_F(HomeStartTest, TheStripShowsNineStopsOfTheCurrentRunOfTen) {
    UIController* home = OpenHome([](GameData& d) { d.userLevel = 13; });
    ASSERT_NE(home, nullptr);
    MapProgress* strip = home->panelNode.Get();
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->listNodeObj.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        MapProgressNode* n = strip->listNodeObj[static_cast<size_t>(i)].Get();
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->nodeId, i + 1);
        EXPECT_TRUE(Shown(n->gameObject()));
        const int state = MapProgressNode::StateFor(13, i + 1);
        // The state doubles as the index into the sprites, so the order of arrNodeSprites has to
        // match the state constants.
        EXPECT_EQ(n->imgNode->sprite, n->arrNodeSprites[static_cast<size_t>(state)]) << "stop " << i + 1;
        // A tag picture is visible just where TagFor gives 0 or more.
        EXPECT_EQ(Shown(n->imgTag), MapProgressNode::TagFor(i + 1) >= 0) << "stop " << i + 1;
        // Sibling order sets the place in the row, so it has to follow the ids.
        EXPECT_EQ(n->gameObject()->transform().GetSiblingIndex(), i) << "in id order";
    }
    EXPECT_EQ(strip->imgTreasure->sprite, strip->arrTreasureSprites[1]);
    // A second Init on the same strip; 16 divides by 8, so the treasure changes from sprite 1 to
    // sprite 0.
    strip->Init(16);
    EXPECT_EQ(strip->listNodeObj.size(), 9u) << "pooled stops are reused, not added";
    EXPECT_EQ(strip->imgTreasure->sprite, strip->arrTreasureSprites[0]) << "every eighth level";
}

// The text parts are filtered first and the selection is repaired after. From "abc,3,,99" just 3
// survives, yet body 0 is in the list as well; the heads get no such addition and keep 2 alone.
TEST_F(HomeStartTest, BadSavedCosmeticIdsFallBackToTheDefaultItems) {
    UIController* home = OpenHome([](GameData& d) {
        d.havingBody = "abc,3,,99";
        d.havingHead = "2,-7,x";
        d.selectedBodyID = 99;
        d.selectedHeadID = 55;
    });
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->listBodyHaving, (std::vector<int>{0, 3}));
    EXPECT_EQ(home->listHeadHaving, (std::vector<int>{2}));
    // 99 and 55 are outside their tables, so they become 0 for the body and -1 for the head.
    EXPECT_EQ(data().selectedBodyID, 0);
    EXPECT_EQ(data().selectedHeadID, -1);
    EXPECT_EQ(Stored().selectedBodyID, 0) << "the repair is saved";
    EXPECT_TRUE(LoggedError("selected body 99"));
    // The manager holds the squad under a more general type, so the cast has to succeed before the
    // material and hat ids can be read.
    auto* squad = dynamic_cast<MobController*>(ManagerGameplay::Instance()->mobController.Get());
    ASSERT_NE(squad, nullptr);
    EXPECT_EQ(squad->currentMatId, 0) << "the squad is dressed after the repair, in the default body";
    EXPECT_EQ(squad->currentHatId, -1);
}

// Follows one start from the tap to the first steering, including a second start that must have no
// effect.
TEST_F(HomeStartTest, TheStartButtonStartsTheLevelOnce) {
    UIController* home = OpenHome();
    ASSERT_NE(home, nullptr);
    SettleHome();
    // Kept as a reference, so the later size check sees events raised after this line.
    auto& starts = Listen(EventCMD::EVENT_GAME_START);
    Tap(*home->btnStart->gameObject());
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_FALSE(Shown(home->nDisplay));
    EXPECT_TRUE(Shown(home->joystick));
    EXPECT_TRUE(Shown(home->nTutorial)) << "the first-level hint";
    EXPECT_TRUE(Shown(home->nInLevelBar));
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE) << "the start button hides its step";
    // Called directly because the tapped button belongs to the display that is now hidden; the
    // guard against a second start must hold here too.
    home->StartGame();
    EXPECT_EQ(starts.size(), 1u) << "a started level is not started again";

    Wait(1.0);
    EXPECT_TRUE(Shown(home->nTutorial)) << "the hint stays until the player steers";
    // The centre of the joystick, so that the press below lands on it.
    const glm::vec2 at = engine::Ui::ScreenCenterOf(*home->joystick->gameObject()->GetComponent<engine::RectTransform>());
    // Moves the pointer into place first, then presses, and gives the interface two frames to take
    // the press in.
    engine::Input::FeedPointer(0, engine::PointerPhase::Move, at.x, at.y);
    engine::Input::FeedPointer(0, engine::PointerPhase::Down, at.x, at.y, engine::PointerButton::Primary);
    Frame();
    Frame();
    EXPECT_FALSE(Shown(home->nTutorial));
    // Lifts the pointer again so that the press is not left held when the test ends.
    engine::Input::FeedPointer(0, engine::PointerPhase::Up, at.x, at.y, engine::PointerButton::Primary);
    Frame();
}

// Level 2 goes through the same StartGame as level 1, so the level alone decides about the hint.
TEST_F(HomeStartTest, TheFirstLevelHintIsOnlyForLevelOne) {
    UIController* home = OpenHome([](GameData& d) {
        d.userLevel = 2;
        d.currentTut = TutType::NONE;
    });
    ASSERT_NE(home, nullptr);
    home->StartGame();
    EXPECT_FALSE(Shown(home->nDisplay));
    EXPECT_FALSE(Shown(home->nTutorial));
}

}  // namespace

namespace {

TEST_F(HomeStartTest, AGameStartFromElsewhereAlsoClearsTheHomeScreen) {
    UIController* home = OpenHome([](GameData& d) { d.currentTut = TutType::NONE; });
    ASSERT_NE(home, nullptr);
    // Skips StartGame altogether. The screen must clear itself on the event, while the hint, which
    // StartGame shows at level 1, stays away.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);  // as a raid picked from the raid screens
    EXPECT_FALSE(Shown(home->nDisplay));
    EXPECT_TRUE(Shown(home->joystick));
    EXPECT_TRUE(Shown(home->nInLevelBar));
    EXPECT_FALSE(Shown(home->nTutorial)) << "the hint belongs to the start button at level 1";
}

// The second button maps to index 1 of boosterLevel. Going from level 1 to 2 costs the level 1
// price of 300, which leaves 700 of the 1000 gold.
TEST_F(HomeStartTest, TappingABoosterBuysIt) {
    UIController* home = OpenHome([](GameData& d) {
        d.currentTut = TutType::NONE;
        d.userGold = 1000;
    });
    ASSERT_NE(home, nullptr);
    SettleHome();
    Tap(*home->btnBooster2->gameObject());
    EXPECT_EQ(data().boosterLevel[1], 2);
    EXPECT_EQ(data().userGold, 700);
}

}  // namespace
