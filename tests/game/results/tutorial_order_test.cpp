// The tutorial's fixed order: the saved steps a new player goes through, which values are steps
// the manager can show, and a saved step that survives a restart.
#include <gtest/gtest.h>

#include "home/tutorial_steps.h"
#include "results_fixture.h"

using namespace Brasswick;

namespace {

TEST(TutorialOrder, TheSavedStepsFollowTheFixedOrder) {
    const TutType chain[] = {TutType::GAME_START, TutType::UPGRADE,    TutType::GACHA_OPEN,
                             TutType::EQUIPMENT_OPEN, TutType::OPEN_RAID, TutType::QUEST_OPEN,
                             TutType::WAR,        TutType::MERGE_WEAPON_OPEN, TutType::NONE};
    // The bound i + 1 keeps chain[i + 1] inside the array: nine entries give eight neighbour
    // pairs, the last one from MERGE_WEAPON_OPEN to NONE.
    for (size_t i = 0; i + 1 < std::size(chain); ++i)
        EXPECT_EQ(TutorialSteps::NextSaved(chain[i]), chain[i + 1]) << TutorialSteps::Name(chain[i]);
    // NONE is its own successor, so asking again after the end of the order stays at the end.
    EXPECT_EQ(TutorialSteps::NextSaved(TutType::NONE), TutType::NONE);
    EXPECT_EQ(TutorialSteps::NextSaved(TutType::GACHA_ROLL), TutType::NONE) << "on-screen steps are never saved";
    // Passing both ends makes std::equal compare lengths too, so an extra or missing entry in
    // SavedOrder fails, and NONE has to be its last entry.
    EXPECT_TRUE(std::equal(std::begin(chain), std::end(chain), TutorialSteps::SavedOrder().begin(),
                           TutorialSteps::SavedOrder().end()));
}

TEST(TutorialOrder, EveryValueFrom0To21But10IsAStepToShow) {
    // The range runs two values past each end, so -2, -1, 22 and 23 must be refused just like the
    // gap at 10.
    for (int v = -2; v <= 23; ++v) {
        const bool expected = v >= 0 && v <= 21 && v != 10;
        EXPECT_EQ(TutorialSteps::IsShowable(static_cast<TutType>(v)), expected) << v;
        EXPECT_EQ(!TutorialSteps::PointsAt(static_cast<TutType>(v)).empty(), expected) << v;
    }
}

TEST(TutorialOrder, ANewGameStartsAtTheStartButton) { EXPECT_EQ(GameData().currentTut, TutType::GAME_START); }

class TutorialResumeTest : public results_test::ResultsTest {};

TEST_F(TutorialResumeTest, TheStepAfterTheFirstLevelIsTheOneReadAtTheNextStart) {
    ASSERT_EQ(data().currentTut, TutType::GAME_START);
    ProgressPanel* panel = MakePanel();
    panel->Init(true, 1.0f, false);
    // The test makes no SaveData call of its own, so the panel's run has to store the step that
    // LoadData reads back.
    panel->NoThank_OnClick(true);
    DataUseInGame::LoadData();  // the next start
    EXPECT_EQ(data().currentTut, TutType::UPGRADE);
}

TEST_F(TutorialResumeTest, EverySavedStepSurvivesARestart) {
    for (TutType step : TutorialSteps::SavedOrder()) {
        data().currentTut = step;
        DataUseInGame::SaveData();
        // Putting another value in memory first makes the load do the work: for a step after
        // GAME_START, a LoadData that changed nothing would fail the check.
        data().currentTut = TutType::GAME_START;
        DataUseInGame::LoadData();
        EXPECT_EQ(data().currentTut, step) << TutorialSteps::Name(step);
    }
}

}  // namespace
