// What a raid must survive: death reports that do not belong to a living enemy, counters pushed
// past zero, waves without enemies, a raid without waves or without an enemy template, a skill
// offer that needs no kill, and deaths after the end.
#include <cmath>

#include "raid_fixture.h"

namespace {
using namespace Brasswick;
using raid_test::RaidTest;

struct Counters {
    int wave, current, ally, skill, alive;
    friend bool operator==(const Counters&, const Counters&) = default;
};
Counters Read(const ManagerRaid& r) {
    return {r.numberOfEnemyCurrentWave, r.currentEnemyNumber, r.numEnemyKillToSpawnAlly, r.numEnemyKillToGetSkill,
            static_cast<int>(r.listEnemyData.size())};
}

TEST_F(RaidTest, ASecondReportOfADeathOrAnUnknownIdChangesNoCounter) {
    ASSERT_NE(MakeLevel({{{0, 3, 0}}, {{0, 2, 1}}}, {{2, 1}}, {2}), nullptr);
    Start();
    SpawnWholeWave();
    raid_test::StandInEnemy* first = Alive().front();
    first->Die();
    const Counters after = Read(*raid());
    EXPECT_EQ(after, (Counters{2, 4, 1, 1, 2}));
    for (int id : {first->ID, first->ID, 0, -1, 99, 4 /* not spawned yet */}) {
        ManagerEvent::RaiseEvent(EventCMD::EVENT_ENEMY_DIE, id);
        EXPECT_EQ(Read(*raid()), after) << "id " << id;
    }
    ManagerEvent::RaiseEvent(EventCMD::EVENT_ENEMY_DIE, EventPayload(std::string("3")));  // not an id at all
    EXPECT_EQ(Read(*raid()), after);
    EXPECT_TRUE(ShownPickups().empty()) << "no drop from reports that were not kills";
    EXPECT_TRUE(waveChanges.empty());
}

TEST_F(RaidTest, TheWaveCounterStopsAtZeroAndAWaveAtZeroOrLessIsCleared) {
    ASSERT_NE(MakeLevel({{{0, 3, 0}}, {{0, 1, 1}}}), nullptr);
    Start();
    SpawnWholeWave();
    // However the counter got there, it never goes below zero and the wave still ends.
    raid()->numberOfEnemyCurrentWave = 0;
    Kill(1);
    EXPECT_EQ(raid()->currentWave, 1);
    EXPECT_EQ(raid()->numberOfEnemyCurrentWave, 1) << "the new wave counted from zero, not from -1";
    ASSERT_EQ(waveChanges.size(), 1u);
    raid()->currentEnemyNumber = 0;
    SpawnWholeWave();
    Kill();
    EXPECT_GE(raid()->currentEnemyNumber, 0);
    EXPECT_GE(raid()->numberOfEnemyCurrentWave, 0);
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
}

TEST_F(RaidTest, WavesWithoutEnemiesArePassedOverAndTheirTurnsSpawnNothing) {
    // The second wave's turns hold nobody; the third has an empty turn after a real one.
    ASSERT_NE(MakeLevel({{{0, 2, 0}}, {{0, 0, 1}, {3, 0, 2}}, {{0, 1, 3}, {4, 0, 0}}}), nullptr);
    Start();
    SpawnWholeWave();
    Kill();
    EXPECT_EQ(raid()->currentWave, 2);
    ASSERT_EQ(waveChanges.size(), 2u);
    EXPECT_EQ(waveChanges.back().currentWave, 3);
    EXPECT_TRUE(LoggedError("wave 2"));
    StepFor(6.0f);
    ASSERT_EQ(Alive().size(), 1u) << "the passed wave's later turn brought nobody";
    Kill();
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
}

TEST_F(RaidTest, AnEmptyFirstWaveOrARaidWithoutWavesStillEnds) {
    ASSERT_NE(MakeLevel({{{0, 0, 0}}, {{0, 1, 1}}}), nullptr);
    Start();
    EXPECT_EQ(raid()->currentWave, 1);
    SpawnWholeWave();
    Kill();
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));

    ManagerGame::Clear();
    errors.clear();
    gameOvers.clear();
    ASSERT_NE(MakeLevel({}), nullptr);
    Start();
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
    EXPECT_TRUE(LoggedError("has no waves"));
}

TEST_F(RaidTest, WithoutAnEnemyTemplateTheRaidIsNotLeftWaiting) {
    ASSERT_NE(MakeLevel({{{0, 2, 0}}, {{0, 1, 1}}}, {}, {}, GameDifficulty::NORMAL, false, false), nullptr);
    Start();
    EXPECT_TRUE(LoggedError("no enemy template"));
    StepFor(2.5f);
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
    EXPECT_EQ(raid()->totalEnemy, 0) << "nobody came, so nobody is counted as left alive";
}

TEST_F(RaidTest, ASkillOfferThatNeedsNoKillFillsTheGaugeWithoutDividingByZero) {
    ASSERT_NE(MakeLevel({{{0, 4, 0}}}, {}, {1, 0, 2}), nullptr);
    Start();
    SpawnWholeWave();
    std::vector<float> fills;
    for (int kill = 0; kill < 3; ++kill) {
        Kill(1);
        fills.push_back(skillFill->fillAmount);
        EXPECT_FALSE(std::isnan(skillFill->fillAmount)) << "kill " << kill + 1;
        EXPECT_GE(skillFill->fillAmount, 0.0f);
        EXPECT_LE(skillFill->fillAmount, 1.0f);
    }
    // The first kill gives the first offer; the zero-count one is due (full) and comes with the next.
    EXPECT_FLOAT_EQ(fills[0], 1.0f);
    EXPECT_FLOAT_EQ(fills[1], 0.0f);
    EXPECT_FLOAT_EQ(fills[2], 0.5f);
    EXPECT_EQ(raid()->listSkillPopUpData.size(), 1u);
}

TEST_F(RaidTest, DeathsAfterALossNeitherWinNorDropNorMoveTheWaves) {
    ASSERT_NE(MakeLevel({{{0, 2, 0}}, {{0, 1, 1}}}, {{1, 1}}, {1}), nullptr);
    Start();
    SpawnWholeWave();
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, false);
    Kill();
    StepFor(2.0f);
    EXPECT_EQ(gameOvers, (std::vector<bool>{false}));
    EXPECT_TRUE(ShownPickups().empty());
    EXPECT_TRUE(waveChanges.empty());
    EXPECT_EQ(raid()->currentEnemyNumber, 3) << "the loss is measured when it happened";
}

}  // namespace
