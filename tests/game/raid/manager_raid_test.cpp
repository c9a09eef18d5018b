// The waves of a raid: the start in its order, turns on their (jittered, seeded) times, the whole
// wave counted at once, ally drops and skill offers across waves, the wave change and the win.
#include <cmath>
#include <set>

#include "raid_fixture.h"

namespace {
using namespace Brasswick;
using raid_test::Drop;
using raid_test::StandInEnemy;
using raid_test::RaidTest;
using raid_test::Turn;

// Drives raids on small levels built in memory and checks the raid manager from the start event to
// the win. Each test builds its level with MakeLevel and raises the start; most then step frames
// until enemies are out and kill them. Those deaths are what move the counters, the ally drops,
// the skill offers and the waves on. MakeLevel has to come before Start, because the fixture's
// helpers read the lists of the level made last. Results are read from the manager's fields, the
// interface widgets and the events the fixture records.
TEST_F(RaidTest, StartShowsTheWavePanelCountsTheRaidAndReadiesThePool) {
    ASSERT_NE(MakeLevel({{{0, 2, 0}, {5, 3, 1}}, {{0, 4, 2}}, {{0, 1, 3}}}, {{3, 2}, {4, 1}}, {5, 6},
                        GameDifficulty::HARD),
              nullptr);
    EXPECT_FALSE(raid()->gameObject()->activeSelf());
    Start();
    ManagerRaid* r = raid();
    EXPECT_TRUE(r->gameObject()->activeSelf());
    EXPECT_TRUE(wavePanel->activeSelf());
    EXPECT_TRUE(skillPanel->activeSelf());
    EXPECT_EQ(waveText->text(), "Wave 1/3");
    EXPECT_FLOAT_EQ(skillFill->fillAmount, 0.0f) << "the gauge starts empty";
    EXPECT_EQ(r->mode, GameDifficulty::HARD);
    EXPECT_EQ(r->currentWave, 0);
    EXPECT_EQ(r->currentTurn, 0);
    EXPECT_EQ(r->currentId, 1);
    // 2 + 3 enemies in the first wave, 4 in the second and 1 in the third; both raid counters
    // start at the full 10 although nobody has spawned.
    EXPECT_EQ(r->totalEnemy, 10);
    EXPECT_EQ(r->currentEnemyNumber, 10);
    EXPECT_EQ(r->numberOfEnemyCurrentWave, 5) << "the whole first wave, both turns";
    EXPECT_EQ(r->numEnemyKillToSpawnAlly, 3);
    EXPECT_EQ(r->numEnemyKillToGetSkill, 5);
    EXPECT_TRUE(r->listEnemyData.empty()) << "nothing comes before its turn";
    // Every turn of the first wave has its own named timer as soon as the raid starts. That wave
    // has two turns, so there is no Turn2.
    ASSERT_NE(r->timers().Find("Turn0"), nullptr);
    ASSERT_NE(r->timers().Find("Turn1"), nullptr);
    EXPECT_EQ(r->timers().Find("Turn2"), nullptr);
    // Waves 1 and 2 together are the most out at once: 9 enemies waiting, none shown.
    EXPECT_EQ(r->EnemiesNeededAtOnce(), 9);
    EXPECT_GE(r->listEnemyObject.size(), 9u);
    for (auto& h : r->listEnemyObject) EXPECT_FALSE(h->gameObject()->activeSelf());
    EXPECT_TRUE(ShownPickups().empty());
    EXPECT_TRUE(waveChanges.empty());

    // The whole raid plays from that pool: no copy is made while it runs.
    const size_t pool = r->listEnemyObject.size();
    // SpawnWholeWave steps until as many enemies are out as the wave still has to lose, so each
    // Kill clears one wave: 5, then 4, then 1.
    for (int wave = 0; wave < 3; ++wave) {
        SpawnWholeWave();
        Kill();
    }
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
    EXPECT_EQ(r->listEnemyObject.size(), pool);
}

TEST_F(RaidTest, TheSkillGaugeStaysHiddenWithoutSkillOffers) {
    ASSERT_NE(MakeLevel({{{0, 1, 0}}}), nullptr);
    Start();
    EXPECT_TRUE(wavePanel->activeSelf());
    EXPECT_FALSE(skillPanel->activeSelf());
    EXPECT_EQ(waveText->text(), "Wave 1/1");
}

TEST_F(RaidTest, EnemiesComeAtTheirGateWithTheRaidsIdsModeAndRange) {
    ASSERT_NE(MakeLevel({{{0, 2, 2}, {0, 3, 3}}}, {}, {}, GameDifficulty::NIGHTMARE), nullptr);
    Start();
    // A turn with time 0 comes at most one second after the start, so 1.2 s is enough for both
    // turns to be out.
    StepFor(1.2f);
    const std::vector<StandInEnemy*> out = Alive();
    ASSERT_EQ(out.size(), 5u);
    std::set<int> ids;
    for (StandInEnemy* e : out) {
        ids.insert(e->ID);
        // Gates 2 and 3 are the east and west ones the two turns ask for. Which ids appear at
        // which gate is left open, since either turn may come first.
        const bool east = glm::length(e->spawnPos - raid_test::kGates[2]) < 1e-4f;
        const bool west = glm::length(e->spawnPos - raid_test::kGates[3]) < 1e-4f;
        EXPECT_TRUE(east || west) << "spawned at " << e->spawnPos.x << "," << e->spawnPos.z;
        EXPECT_EQ(e->mobID, -1);
        EXPECT_EQ(e->weapon, WeaponType::AK47);
        EXPECT_NE(e->body, BodyType::NONE) << "the letter bodies reach the enemy";
        EXPECT_FLOAT_EQ(e->triggerRange, 1200.0f);
        EXPECT_EQ(e->mode, GameDifficulty::NIGHTMARE);
        EXPECT_EQ(e->inits, 1);
        EXPECT_TRUE(e->gameObject()->activeInHierarchy());
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(raid()->currentId, 6);
}

class TurnTimingTest : public RaidTest, public ::testing::WithParamInterface<uint64_t> {};

// timeToSpawn 5 comes between 4 and 6 s after the wave starts; 0 within the first second.
TEST_P(TurnTimingTest, ATurnComesWithinASecondOfItsTime) {
    ASSERT_NE(MakeLevel({{{5, 1, 0}}, {{0, 1, 1}}}), nullptr);
    // Seeded after the level is built and just before the start, so that random draws made while
    // building cannot shift the turn's offset.
    engine::Random::Seed(GetParam());
    Start();
    // The 8 s limit lies past the latest time of 6 s. A spawn that never comes gives -1, which the
    // lower bound rejects. Waits are counted in whole frames, hence the slack of one sixtieth on
    // each side.
    const float late = WaitForSpawn(8.0f);
    EXPECT_GE(late, 4.0f - 1.0f / 60.0f);
    EXPECT_LE(late, 6.0f + 1.0f / 60.0f);
    // This is the first wave's only enemy, so the second wave starts here and the next wait is
    // measured from that moment.
    Kill();
    const float soon = WaitForSpawn(2.0f);
    EXPECT_GE(soon, 0.0f);
    EXPECT_LE(soon, 1.0f + 1.0f / 60.0f);
}
INSTANTIATE_TEST_SUITE_P(Seeds, TurnTimingTest, ::testing::Values(1u, 2u, 3u, 42u, 1234u));

TEST_F(RaidTest, TheOffsetIsDrawnFromTheGamesSeed) {
    auto timeFor = [this](uint64_t seed) {
        ManagerGame::Clear();
        EXPECT_NE(MakeLevel({{{5, 1, 0}}}), nullptr);
        engine::Random::Seed(seed);
        Start();
        return WaitForSpawn(8.0f);
    };
    const float a = timeFor(7), b = timeFor(7);
    EXPECT_FLOAT_EQ(a, b);
    std::set<float> seen;
    // Times are whole frames, so two seeds may land on the same one; three different values out of
    // six are enough. Runs that never spawned would all give -1 and fail the check.
    for (uint64_t s : {1u, 2u, 3u, 4u, 5u, 6u}) seen.insert(timeFor(s));
    EXPECT_GT(seen.size(), 2u) << "the offset varies with the seed";
}

TEST_F(RaidTest, AWaveIsClearedOnlyOnceEveryTurnOfItIsOutAndDead) {
    ASSERT_NE(MakeLevel({{{0, 2, 0}, {6, 2, 1}}, {{0, 1, 2}}}), nullptr);
    Start();
    // The second turn is due between 5 and 7 s, so only two of the wave's four enemies are out by
    // now.
    StepFor(1.2f);
    ASSERT_EQ(Kill(), 2);
    EXPECT_EQ(raid()->numberOfEnemyCurrentWave, 2);
    EXPECT_EQ(raid()->currentWave, 0);
    EXPECT_TRUE(waveChanges.empty()) << "the second turn has not come yet";
    SpawnWholeWave();
    EXPECT_EQ(raid()->currentTurn, 1);
    ASSERT_EQ(Kill(), 2);
    // The fourth death changes the wave within the kill itself. The turn index returns to 0 and
    // the wave counter is loaded with the next wave's single enemy, which is also all that remains
    // of the raid's five.
    EXPECT_EQ(raid()->currentWave, 1);
    EXPECT_EQ(raid()->currentTurn, 0);
    EXPECT_EQ(raid()->numberOfEnemyCurrentWave, 1);
    EXPECT_EQ(raid()->currentEnemyNumber, 1);
    EXPECT_TRUE(gameOvers.empty());
}

TEST_F(RaidTest, EachNewWaveIsAnnouncedAndTheLastWins) {
    ASSERT_NE(MakeLevel({{{0, 1, 0}}, {{0, 2, 1}}, {{0, 1, 2}}}), nullptr);
    Start();
    std::vector<std::string> texts;
    for (int wave = 0; wave < 3; ++wave) {
        SpawnWholeWave();
        Kill();
        // Read straight after the kill with no frame between, so the text has to change together
        // with the wave.
        texts.push_back(waveText->text());
    }
    ASSERT_EQ(waveChanges.size(), 2u);
    EXPECT_EQ(waveChanges[0].totalWave, 3);
    // The event counts waves from 1 while currentWave counts from 0: the first change reports 2
    // when the index becomes 1.
    EXPECT_EQ(waveChanges[0].currentWave, 2);
    EXPECT_EQ(waveChanges[1].totalWave, 3);
    EXPECT_EQ(waveChanges[1].currentWave, 3);
    EXPECT_EQ(texts, (std::vector<std::string>{"Wave 2/3", "Wave 3/3", "Wave 3/3"}));
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
    EXPECT_EQ(raid()->currentEnemyNumber, 0);
}

TEST_F(RaidTest, AllyDropsCountKillsAcrossWavesAndStopAfterTheLast) {
    // Drops after 3 kills (two pickups) and 2 more (one); waves of 2, 2 and 3.
    ASSERT_NE(MakeLevel({{{0, 2, 0}}, {{0, 2, 1}}, {{0, 3, 2}}}, {{3, 2}, {2, 1}}), nullptr);
    Start();
    SpawnWholeWave();
    Kill();
    EXPECT_TRUE(ShownPickups().empty());
    SpawnWholeWave();
    Kill(1);  // the third kill, in the second wave
    std::vector<Ally*> shown = ShownPickups();
    ASSERT_EQ(shown.size(), 2u);
    // The level document numbers its drop points across all drops, so the first drop owns points 0
    // and 1, at x -3 and -1.5. Either pickup may stand on either point.
    for (int i = 0; i < 2; ++i) {
        const glm::vec3 p = shown[static_cast<size_t>(i)]->transform().position();
        const bool atA = glm::length(p - raid_test::AllyPoint(0)) < 1e-3f, atB = glm::length(p - raid_test::AllyPoint(1)) < 1e-3f;
        EXPECT_TRUE(atA || atB);
    }
    EXPECT_EQ(raid()->listAllySpawnData.size(), 1u);
    // The used drop has left the list and the counter now holds the next drop's 2 kills, so the
    // fourth kill shows nothing and the fifth brings the pickup.
    EXPECT_EQ(raid()->numEnemyKillToSpawnAlly, 2);
    Kill(1);
    EXPECT_EQ(ShownPickups().size(), 2u);
    SpawnWholeWave();
    Kill(1);  // the fifth kill: the second drop, in the third wave
    EXPECT_EQ(ShownPickups().size(), 3u);
    EXPECT_TRUE(raid()->listAllySpawnData.empty());
    const size_t pool = raid()->listAllyObject.size();
    Kill();
    EXPECT_EQ(ShownPickups().size(), 3u) << "kills beyond the last drop place nothing";
    EXPECT_EQ(raid()->listAllyObject.size(), pool);
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
}

TEST_F(RaidTest, APickupTouchedAndTakenIsReusedByTheNextDrop) {
    ASSERT_NE(MakeLevel({{{0, 4, 0}}}, {{1, 1}, {1, 1}}), nullptr);
    Start();
    SpawnWholeWave();
    Kill(1);
    ASSERT_EQ(ShownPickups().size(), 1u);
    ShownPickups()[0]->gameObject()->SetActive(false);  // what a member's touch does
    // Measured after the first drop, so a copy added by the second one would show as a larger
    // pool.
    const size_t pool = raid()->listAllyObject.size();
    Kill(1);
    EXPECT_EQ(ShownPickups().size(), 1u);
    EXPECT_EQ(raid()->listAllyObject.size(), pool);
}

TEST_F(RaidTest, SkillOffersFillTheGaugeAndComeAtTheirCountsAcrossWaves) {
    ASSERT_NE(MakeLevel({{{0, 3, 0}}, {{0, 4, 1}}}, {}, {2, 4}), nullptr);
    Start();
    SpawnWholeWave();
    std::vector<float> fills;
    std::vector<size_t> left;
    for (int kill = 0; kill < 7; ++kill) {
        // The first wave has three enemies, so the fourth kill needs the second wave out. The
        // second offer counts kills 3 to 6 and so spans the wave change.
        if (Alive().empty()) SpawnWholeWave();
        Kill(1);
        fills.push_back(skillFill->fillAmount);
        left.push_back(raid()->listSkillPopUpData.size());
    }
    // 1 of 2, the offer (then 0 of 4), 1, 2, 3 of 4, the last offer: the gauge stays as it was.
    EXPECT_EQ(left, (std::vector<size_t>{2, 1, 1, 1, 1, 0, 0}));
    const std::vector<float> expected{0.5f, 0.0f, 0.25f, 0.5f, 0.75f, 0.75f, 0.75f};
    for (size_t i = 0; i < fills.size(); ++i) EXPECT_NEAR(fills[i], expected[i], 1e-5f) << "kill " << i + 1;
    EXPECT_EQ(gameOvers, (std::vector<bool>{true}));
}

}  // namespace
