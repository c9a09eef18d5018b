// The raid steps of the first-time tutorial, tapped through as a player would: every pointed-at
// control sits above the shade and its popup and takes the tap; choosing the difficulty saves
// the next step.
#include <gtest/gtest.h>

#include "core/save_game.h"
#include "levels/manager_gameplay.h"
#include "raid_menu_fixture.h"

namespace {
using namespace Brasswick;
using raid_menu_test::Card;
using raid_menu_test::kDifficulty;
using raid_menu_test::kGameMode;
using raid_menu_test::RaidMenuTest;

// Runs on RaidMenuTest's real home scene. Each test picks the saved tutorial step through Home and
// compares it with the step ManagerTutorial shows, since the two can differ.
class RaidTutorialTest : public RaidMenuTest {
protected:
    // The step on screen points at `control`, and the tutorial layer is drawn over every popup.
    void ExpectStepOn(TutType step, const engine::GameObject* control) {
        // The ASSERTs here leave only this helper, so after a failure the calling test still runs
        // on to its next line.
        ManagerTutorial* t = ManagerTutorial::Instance();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(ManagerTutorial::CurrentTuT(), step);
        EXPECT_EQ(t->target.Get(), control);
        engine::GameObject* layer = t->node.Get();
        ASSERT_TRUE(layer && layer->activeInHierarchy());
        engine::Transform* popups = &ManagerPopup::Instance()->transform();
        EXPECT_EQ(layer->transform().parent(), popups);
        // Later siblings are drawn on top, so the layer has to be the last child: with two popups
        // and the layer, childCount is 3 and its index must be 2.
        EXPECT_EQ(layer->transform().GetSiblingIndex(), popups->childCount() - 1) << "above the popups";
    }
};

TEST_F(RaidTutorialTest, OpenRaidLeadsThroughModeLevelAndDifficultyToTheQuestStep) {
    UIController* home = Home(4, TutType::OPEN_RAID);
    ASSERT_TRUE(home && home->btnWar);
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::OPEN_RAID);

    // The taps of OpenRaidList are made one by one here, because the pointer has to be checked
    // between the war button and the raid mode.
    Tap(*home->btnWar->gameObject());
    Wait(0.3);
    engine::GameObject* raid = Control(kGameMode + "Raid");
    ASSERT_NE(raid, nullptr);
    ExpectStepOn(TutType::CHOOSE_RAID_MODE, raid);

    ASSERT_TRUE(TapPath(kGameMode + "Raid"));
    PopupRaidLevel* list = Open<PopupRaidLevel>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Control(kGameMode + "Raid")->transform().parent()->gameObject()->name(), "PopupChooseGameMode(Clone)")
        << "the mode button went back into its popup";
    // This step points at the list holding the cards, the parent of Raid0, not at the card itself.
    // That is why the check after the next tap looks two parents up from the card.
    ExpectStepOn(TutType::CHOOSE_RAID_LEVEL, Control(Card(0))->transform().parent()->gameObject());
    EXPECT_TRUE(ManagerTutorial::Instance()->handShown());

    ASSERT_TRUE(TapPath(Card(0) + "/Choose"));
    ASSERT_NE(Open<PopupChooseDifficulty>(), nullptr);
    EXPECT_EQ(Control(Card(0))->transform().parent()->parent(), &list->transform()) << "the list went back into its popup";
    ExpectStepOn(TutType::CHOOSE_RAID_DIFFICULTY, Control(kDifficulty + "Normal"));
    EXPECT_EQ(data().currentTut, TutType::OPEN_RAID) << "saved only once the difficulty is chosen";

    Tap(*Control(kDifficulty + "Normal"));
    // The choice must reach both the record in memory and the one in storage, so each is read
    // separately.
    EXPECT_EQ(data().currentTut, TutType::QUEST_OPEN);
    EXPECT_EQ(Stored().currentTut, TutType::QUEST_OPEN);
    EXPECT_EQ(SaveGame::Get().MapForceStart, "mapRaid0");
    EXPECT_EQ(SaveGame::Get().diff, GameDifficulty::NORMAL);
    // The forced raid is read before this frame; afterwards the reloaded scene's ManagerGameplay
    // tells which map was really loaded.
    Frame();
    ASSERT_NE(ManagerGameplay::Instance(), nullptr);
    EXPECT_EQ(ManagerGameplay::Instance()->loadedChoice().path, "Map/mapRaid0");
}

TEST_F(RaidTutorialTest, TheWarStepIsNotShownWhileTheBattleRoyaleIsNotOffered) {
    UIController* home = Home(7, TutType::WAR);
    ASSERT_TRUE(home && Shown(home->btnWar));
    // The record holds WAR, yet the step shown is NONE: a saved step whose goal is not offered is
    // held back, and the button must still work without it.
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE) << "it would lead to a choice that is not there";
    Tap(*home->btnWar->gameObject());
    Wait(0.3);
    ASSERT_NE(Open<PopupChooseGameMode>(), nullptr);
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE);
    EXPECT_TRUE(TapPath(kGameMode + "Raid")) << "the raid is open to a player on the WAR step";
    EXPECT_NE(Open<PopupRaidLevel>(), nullptr);
}

// The counterpart of the guided run: with the record already past the raid steps, the same popups
// open without a pointer and the choice leaves the saved step as it was.
TEST_F(RaidTutorialTest, OutsideTheRaidStepsThePopupsShowNoPointer) {
    UIController* home = Home(9, TutType::QUEST_OPEN);
    ASSERT_TRUE(OpenRaidList(home));
    ASSERT_TRUE(TapPath(Card(0) + "/Choose"));
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE);
    Tap(*Control(kDifficulty + "Normal"));
    EXPECT_EQ(data().currentTut, TutType::QUEST_OPEN);
}

}  // namespace
