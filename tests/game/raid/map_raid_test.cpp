// The raid level: the start brings the raid manager up once with the level's difficulty; the end
// comes once, and is paid like a normal level for a raid of the rotation, or advances the chosen
// raid's saved progress.
#include <cmath>

#include "raid_fixture.h"

namespace {
using namespace Brasswick;
using raid_test::RaidTest;

// Checks the two static rules behind a raid's end as tables, the share killed and the step in
// saved progress, then plays raids through the RaidTest fixture. The order is MakeLevel, Start,
// SpawnWholeWave, Kill; killing the last wave wins, while a loss is raised by hand as
// EVENT_GAME_OVER. Two counters tell the kinds of raid apart: a rotation raid adds to prizes, a
// chosen one to raidRewards. Progress is set up before the level is built and read back from the
// store after the end, so a change made only in memory would be noticed.
struct LossCase {
    int total, alive;
    float expected;
};
class RaidLossPercentageTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(RaidLossPercentageTest, ShareOfTheRaidsEnemiesKilled) {
    const LossCase& c = GetParam();
    const float p = MapRaid::LossPercentage(c.total, c.alive);
    EXPECT_FALSE(std::isnan(p));
    EXPECT_NEAR(p, c.expected, 1e-6f);
}
// 15 alive of 40 means 25 killed, 25 / 40 = 0.625. More alive than the total (9 of 5) gives 0, not
// a negative share.
INSTANTIATE_TEST_SUITE_P(Cases, RaidLossPercentageTest,
                         ::testing::Values(LossCase{40, 15, 0.625f}, LossCase{40, 40, 0.0f}, LossCase{10, 1, 0.9f},
                                           LossCase{10, 0, 0.0f},  // none left: 0 as the rule says
                                           LossCase{0, 0, 0.0f}, LossCase{0, 3, 0.0f},  // no raid: no 0 / 0
                                           LossCase{5, 9, 0.0f}));

// The progress of one raid before and after a win at this difficulty.
struct ProgressCase {
    GameDifficulty won;
    int before, after;
};
class RaidProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(RaidProgressTest, OnlyTheHighestUnlockedDifficultyMovesOn) {
    GameData data;
    // Every raid starts from 1, so a write to the wrong index shows in the loop at the end; only
    // raid 2 then takes the case's value.
    for (RaidProgress& r : data.listRaidProgress) r.mapProgress = 1;
    data.listRaidProgress[2].mapProgress = GetParam().before;
    const bool changed = MapRaid::RaiseRaidProgress(data, 2, GetParam().won);
    EXPECT_EQ(data.listRaidProgress[2].mapProgress, GetParam().after);
    // The return value must say whether the number really moved, not just that a raid was won.
    EXPECT_EQ(changed, GetParam().after != GetParam().before);
    for (size_t i = 0; i < data.listRaidProgress.size(); ++i) {
        if (i != 2) {
            EXPECT_EQ(data.listRaidProgress[i].mapProgress, 1) << "raid " << i;
        }
    }
}
// Progress moves by one only when the won difficulty is the one it stands at: NORMAL at 0, HARD at
// 1, NIGHTMARE at 2. Winning an easier one again (NORMAL at 2) or one not yet reached (NIGHTMARE
// at 1) changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, RaidProgressTest,
                         ::testing::Values(ProgressCase{GameDifficulty::HARD, 1, 2}, ProgressCase{GameDifficulty::NORMAL, 2, 2},
                                           ProgressCase{GameDifficulty::NORMAL, 0, 1},
                                           ProgressCase{GameDifficulty::NIGHTMARE, 2, 3},  // past the last
                                           ProgressCase{GameDifficulty::NIGHTMARE, 1, 1}));

TEST_F(RaidTest, TheStartBringsTheRaidUpOnceWithTheLevelsDifficulty) {
    ASSERT_NE(MakeLevel({{{0, 1, 0}}, {{0, 1, 1}}}, {}, {}, GameDifficulty::HARD, true), nullptr);
    EXPECT_TRUE(level->hasChestReward);
    EXPECT_EQ(level->difficulty, GameDifficulty::HARD);
    EXPECT_TRUE(MapData::isInRaid());
    Start();
    EXPECT_TRUE(level->started());
    EXPECT_TRUE(raid()->gameObject()->activeSelf());
    EXPECT_EQ(raid()->mode, GameDifficulty::HARD);
    // The first wave is cleared so that currentWave stands at 1; a raid begun again would not keep
    // that value.
    SpawnWholeWave();
    Kill();
    ASSERT_EQ(raid()->currentWave, 1);
    Start();  // a second start must not begin the raid again
    EXPECT_EQ(raid()->currentWave, 1);
    EXPECT_EQ(raid()->currentId, 2);
}

TEST_F(RaidTest, AWonRotationRaidRaisesTheLevelOncePaysInFullAndHidesTheStick) {
    DataUseInGame::gameData()->userLevel = 5;
    DataUseInGame::SaveData();
    ASSERT_NE(MakeLevel({{{0, 2, 0}}}), nullptr);
    // Switched on by hand, so that finding it off at the end is the work of the win.
    joystick->gameObject()->SetActive(true);
    Start();
    SpawnWholeWave();
    Kill();
    // Killing the only wave raised this one victory; the test raised none itself.
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_TRUE(prizes[0].isWin);
    EXPECT_FALSE(prizes[0].isBonus);
    EXPECT_FLOAT_EQ(prizes[0].percentage, 1.0f);
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 6);
    EXPECT_EQ(SavedUserLevel(), 6);
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    EXPECT_EQ(raidRewards, 0);
    EXPECT_TRUE(level->isOver());
    // A member falling after the win changes nothing.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, false);
    EXPECT_EQ(prizes.size(), 1u);
    EXPECT_EQ(SavedUserLevel(), 6);
}

TEST_F(RaidTest, ALostRotationRaidReportsTheShareKilled) {
    DataUseInGame::gameData()->userLevel = 5;
    DataUseInGame::SaveData();
    // Three groups in two waves: 20 + 10 in the first and 10 in the second, 40 enemies in all.
    ASSERT_NE(MakeLevel({{{0, 20, 0}, {0, 10, 1}}, {{0, 10, 2}}}), nullptr);
    Start();
    SpawnWholeWave();
    ASSERT_EQ(Kill(25), 25);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, false);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_FALSE(prizes[0].isWin);
    EXPECT_FALSE(prizes[0].isBonus);
    // 25 of 40 are dead. The 5 left of the first wave and the 10 of the second, which never came
    // out, both count as alive.
    EXPECT_FLOAT_EQ(prizes[0].percentage, 0.625f);
    EXPECT_EQ(SavedUserLevel(), 5);
    Kill();  // the last shots in flight
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, false);
    EXPECT_EQ(prizes.size(), 1u);
}

struct ChosenCase {
    GameDifficulty difficulty;
    bool win;
    int before, after;
};
// Adds the parameter to RaidTest through the interface alone, because RaidTest already carries the
// GoogleTest base class.
class ChosenRaidEndTest : public RaidTest, public ::testing::WithParamInterface<ChosenCase> {};

TEST_P(ChosenRaidEndTest, AdvancesThatRaidsSavedProgressAndPaysNoLevelPrize) {
    const ChosenCase& c = GetParam();
    DataUseInGame::gameData()->userLevel = 9;
    DataUseInGame::gameData()->listRaidProgress[3].mapProgress = c.before;
    DataUseInGame::SaveData();
    // Names the raid whose progress the end may raise, here index 3, and is set before the level
    // is built. The last argument of MakeLevel makes it a raid with a chest reward.
    SaveGame::Get().MapForceStartID = 3;
    ASSERT_NE(MakeLevel({{{0, 2, 0}}}, {}, {}, c.difficulty, true), nullptr);
    Start();
    SpawnWholeWave();
    if (c.win)
        Kill();
    else
        ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, false);
    // The raid's end is reported once for a loss as well as for a win, and also when a win leaves
    // the progress where it was.
    EXPECT_EQ(raidRewards, 1);
    EXPECT_TRUE(prizes.empty()) << "a chosen raid is paid by its chest, not the level results";
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 9);
    EXPECT_EQ(DataUseInGame::gameData()->listRaidProgress[3].mapProgress, c.after);
    auto saved = GameDataStore::Read(*store);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->listRaidProgress[3].mapProgress, c.after);
    EXPECT_EQ(saved->listRaidProgress[2].mapProgress, 0) << "another raid is untouched";
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
    // The late result is the opposite of the first, so a lost raid turned into a win, or a win
    // into a loss, would be counted a second time.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, !c.win);
    EXPECT_EQ(raidRewards, 1) << "the end comes once";
}
// In the last case the difficulty would fit the progress, HARD at 1, but the raid is lost, so it
// stays at 1.
INSTANTIATE_TEST_SUITE_P(Cases, ChosenRaidEndTest,
                         ::testing::Values(ChosenCase{GameDifficulty::HARD, true, 1, 2},
                                           ChosenCase{GameDifficulty::NORMAL, true, 2, 2},
                                           ChosenCase{GameDifficulty::NORMAL, true, 0, 1},
                                           ChosenCase{GameDifficulty::HARD, false, 1, 1}));

TEST_F(RaidTest, HardThenNormalWinsLeaveTheProgressAtTwo) {
    DataUseInGame::gameData()->listRaidProgress[1].mapProgress = 1;
    DataUseInGame::SaveData();
    SaveGame::Get().MapForceStartID = 1;
    for (GameDifficulty d : {GameDifficulty::HARD, GameDifficulty::NORMAL}) {
        // Two levels are built in one test, so the game manager is cleared before each of them.
        ManagerGame::Clear();
        ASSERT_NE(MakeLevel({{{0, 1, 0}}}, {}, {}, d, true), nullptr);
        Start();
        SpawnWholeWave();
        Kill();
    }
    EXPECT_EQ(raidRewards, 2);
    // The HARD win takes 1 to 2. The NORMAL win after it is below that and must neither raise it
    // to 3 nor set it back, though it is still rewarded.
    EXPECT_EQ(GameDataStore::Read(*store)->listRaidProgress[1].mapProgress, 2);
}

TEST_F(RaidTest, ADestroyedLevelAnswersNoMore) {
    ASSERT_NE(MakeLevel({{{0, 1, 0}}}), nullptr);
    engine::Destroy(level->gameObject());
    // The step lets the destruction go through before the events are raised; a listener left on
    // the bus would then answer for a level that is gone.
    Step();
    Start();
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, false);
    EXPECT_TRUE(prizes.empty());
    EXPECT_EQ(raidRewards, 0);
}

}  // namespace
