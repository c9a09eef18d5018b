// The final fight: waves come out of the portal on the ground, one every timeBetweenWave seconds,
// numbered on from the placed enemies, and the level is won only when every wave is dead.
#include <cmath>

#include "normal_fixture.h"

namespace {
using namespace Brasswick;
using normal_test::NormalLevelTest;
using normal_test::StandInEnemy;

TEST_F(NormalLevelTest, TheFirstWaveComesOutOfThePortalOnTheGround) {
    ASSERT_NE(MakeLevel({3, 4}), nullptr);
    std::vector<int> totals;
    // The listener has to be in place before StartFinalFight, which raises the total before it
    // returns; one registered later would miss it.
    ManagerEvent::RegEvent(EventCMD::EVENT_FINAL_FIGHT_SPAWN, nullptr,
                           [&totals](const EventPayload& p) { totals.push_back(std::any_cast<int>(p)); });
    StartFinalFight(12);
    EXPECT_EQ(totals, (std::vector<int>{7})) << "the total counts the waves still to come";
    const std::vector<StandInEnemy*> wave = ActiveWaveEnemies();
    ASSERT_EQ(wave.size(), 3u);
    // The portal hangs at (3, 2.5, 22), so the expected spawn point keeps its x and z and drops to
    // height 0: (3, 0, 22).
    const glm::vec3 ground(normal_test::kPortal.x, 0.0f, normal_test::kPortal.z);
    for (size_t i = 0; i < wave.size(); ++i) {
        const StandInEnemy& e = *wave[i];
        // With 12 placed, the wave of three takes ids 13, 14 and 15, which leaves currentId at 16
        // for the next wave.
        EXPECT_EQ(e.ID, 13 + static_cast<int>(i)) << "ids go on after the 12 placed";
        EXPECT_LT(glm::length(e.spawnPos - ground), 1e-4f);
        EXPECT_EQ(e.mobID, -1);
        EXPECT_EQ(e.weapon, WeaponType::AK47);
        // The level document gives BodyType 3 to the first enemy of a wave and 0 to the others,
        // read back here as C and NONE.
        EXPECT_EQ(e.body, i == 0 ? BodyType::C : BodyType::NONE);
        EXPECT_FLOAT_EQ(e.triggerRange, 200.0f);
        EXPECT_EQ(e.mode, GameDifficulty::NORMAL);
        EXPECT_EQ(e.inits, 1);
        const glm::vec3 euler = e.transform().localEulerAngles();
        EXPECT_NEAR(euler.y, 180.0f, 1e-3f);
        EXPECT_NEAR(std::fmod(euler.x + 360.0f, 360.0f), 0.0f, 1e-3f);
    }
    EXPECT_EQ(finalFight()->currentWave, 1);
    EXPECT_EQ(finalFight()->currentId, 16);
}

struct WaveTimingCase {
    std::vector<int> waves;
};
// GoogleTest finds this overload by argument-dependent lookup and uses it to describe the
// parameter; the layout {2, 1, 5} reads "waves of 2 1 5".
void PrintTo(const WaveTimingCase& c, std::ostream* os) {
    *os << "waves of";
    for (int n : c.waves) *os << " " << n;
}

class WaveTimingTest : public NormalLevelTest, public ::testing::WithParamInterface<WaveTimingCase> {};

// Wave k is out k x timeBetweenWave seconds after the first (within a frame), with all its enemies.
TEST_P(WaveTimingTest, EachWaveComesOnItsBeat) {
    const std::vector<int>& waves = GetParam().waves;
    ASSERT_NE(MakeLevel(waves), nullptr);
    StartFinalFight(2);
    // At 60 frames a second, 2 seconds between waves is 120 frames. Rounding keeps a product just
    // under a whole number from losing a frame.
    const int framesPerWave = static_cast<int>(std::lround(normal_test::kTimeBetweenWave * 60.0f));
    // The first wave is already out when StartFinalFight returns, so it is entered at frame 0. For
    // waves of 2, 1 and 5 the running totals are 2, 3 and 8.
    std::vector<int> cumulative{waves[0]}, changedAt{0};
    for (size_t k = 1; k < waves.size(); ++k) cumulative.push_back(cumulative.back() + waves[k]);
    std::vector<int> sizes{static_cast<int>(finalFight()->listEnemyData.size())};
    // The watch runs past the last wave: three waves are due at frames 0, 120 and 240, but 480
    // frames are stepped, so an unwanted fourth at 360 would be recorded.
    const int frames = framesPerWave * static_cast<int>(waves.size() + 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Step();
        const int n = static_cast<int>(finalFight()->listEnemyData.size());
        // Each change of size is noted once. A wave that came out over several frames would leave
        // in-between sizes and no longer match the running totals.
        if (n != sizes.back()) {
            sizes.push_back(n);
            changedAt.push_back(frame);
        }
    }
    EXPECT_EQ(sizes, cumulative);
    // Equal lengths are required first, since the loop below walks only the changes seen and would
    // say nothing about a wave that never came.
    ASSERT_EQ(changedAt.size(), waves.size());
    for (size_t k = 1; k < changedAt.size(); ++k)
        EXPECT_NEAR(changedAt[k], static_cast<int>(k) * framesPerWave, 1) << "wave " << k;
    EXPECT_EQ(finalFight()->currentWave, static_cast<int>(waves.size()));
}

INSTANTIATE_TEST_SUITE_P(Layouts, WaveTimingTest,
                         ::testing::Values(WaveTimingCase{{3}}, WaveTimingCase{{3, 4}}, WaveTimingCase{{2, 1, 5}},
                                           WaveTimingCase{{1, 1, 1, 1}}));

TEST_F(NormalLevelTest, TheFirstWaveDeadBeforeTheNextComesDoesNotWin) {
    ASSERT_NE(MakeLevel({3, 4}), nullptr);
    int* overs = Count(EventCMD::EVENT_GAME_OVER);
    StartFinalFight(12);
    // The whole first wave dies before any frame is stepped, so the second is still to come. The
    // count goes from 7 to 4, not to zero, and that remainder must hold back the win.
    KillActiveWaveEnemies();
    EXPECT_EQ(level->currentNumberOfFinalEnemy, 4);
    EXPECT_EQ(*overs, 0);
    EXPECT_TRUE(prizes.empty());
}

TEST_F(NormalLevelTest, TheLastDeathOfTheLastWaveWins) {
    ASSERT_NE(MakeLevel({3, 4}), nullptr);
    std::vector<bool> results;
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, nullptr,
                           [&results](const EventPayload& p) { results.push_back(std::any_cast<bool>(p)); });
    StartFinalFight(12);
    KillActiveWaveEnemies();
    // This is 2 x 60 + 2 = 122 frames, two past the beat, so a wave that is one frame late is
    // still out.
    Step(static_cast<int>(normal_test::kTimeBetweenWave * 60.0f) + 2);
    std::vector<StandInEnemy*> second = ActiveWaveEnemies();
    ASSERT_EQ(second.size(), 4u);
    // The loop stops one short of the end: three of the four die, and the listener must still have
    // heard no result.
    for (size_t i = 0; i + 1 < second.size(); ++i) second[i]->Die();
    EXPECT_TRUE(results.empty());
    second.back()->Die();
    // No frame is stepped after the last death, so the win and the prize must both be raised from
    // within Die().
    EXPECT_EQ(results, (std::vector<bool>{true}));
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_TRUE(prizes[0].isWin);
    EXPECT_FLOAT_EQ(prizes[0].percentage, 1.0f);
    EXPECT_FALSE(prizes[0].isBonus);
    EXPECT_TRUE(squad->isVictory) << "the squad takes the win from the same report";
}

TEST_F(NormalLevelTest, WavesReuseFreedEnemiesBeforeCopyingTheTemplate) {
    ASSERT_NE(MakeLevel({3, 3}), nullptr);
    StartFinalFight(1);
    KillActiveWaveEnemies();
    // The size is taken after the first wave is dead. Its three enemies are free again and the
    // next wave needs three, so the pool must not grow.
    const size_t pooled = finalFight()->listEnemyObject.size();
    Step(static_cast<int>(normal_test::kTimeBetweenWave * 60.0f) + 2);
    EXPECT_EQ(ActiveWaveEnemies().size(), 3u);
    EXPECT_EQ(finalFight()->listEnemyObject.size(), pooled);
}

}  // namespace

namespace {

// The shipped level's own pool: copies of the plain enemy template "Units/Enemy" come out of the
// portal, numbered on from the placed enemies, and every wave is announced in the total.
TEST_F(NormalLevelTest, AShippedLevelsWavesAreCopiesOfThePlainEnemyTemplate) {
    SaveSquad({1});
    ASSERT_NE(MakeSquad(), nullptr);
    // This level is not built by MakeLevel, so the fixture's level pointer stays null.
    // ActiveWaveEnemies() and finalFight() depend on it, which is why the test reads the fight
    // directly.
    engine::GameObject* object = engine::Instantiate(engine::Resources::LoadPrefab("Map/map1"));
    ASSERT_NE(object, nullptr);
    auto* map = object->GetComponent<MapNormal>();
    ASSERT_NE(map, nullptr);
    Step();
    ManagerFinalFight* fight = map->managerFinalFight.Get();
    ASSERT_NE(fight, nullptr);
    ASSERT_FALSE(fight->listEnemyWave.empty());
    std::vector<int> totals;
    ManagerEvent::RegEvent(EventCMD::EVENT_FINAL_FIGHT_SPAWN, nullptr,
                           [&totals](const EventPayload& p) { totals.push_back(std::any_cast<int>(p)); });
    // The fight is started by hand, without placed deaths or a zone entry. The 12 stands for the
    // placed enemies and makes 13 the first id.
    fight->Init(12, map->FightingZone.Get(), map);
    Step();
    EXPECT_EQ(totals, (std::vector<int>{fight->TotalEnemies()}));
    const size_t first = fight->listEnemyWave[0].listEnemy.size();
    ASSERT_EQ(fight->listEnemyData.size(), first);
    glm::vec3 portal = map->Portal->transform().position();
    portal.y = 0;
    for (size_t i = 0; i < first; ++i) {
        StateMachine* e = fight->listEnemyData[i].Get();
        ASSERT_NE(e, nullptr);
        // The type name is compared because a StateMachine pointer would also accept a derived
        // kind of enemy.
        EXPECT_EQ(e->typeName(), "EnemyStateMachine") << "the plain template";
        EXPECT_TRUE(e->gameObject()->activeInHierarchy());
        EXPECT_EQ(e->ID, 13 + static_cast<int>(i));
        const glm::vec3 p = e->transform().position();
        // Distance is measured on x and z only, with 2.5 of slack, because these are real units
        // that may have moved by now; height has its own check below.
        EXPECT_LT(glm::length(glm::vec2(p.x - portal.x, p.z - portal.z)), 2.5f) << "out of the portal";
        EXPECT_LT(std::abs(p.y), 0.5f) << "on the ground";
    }
}

}  // namespace
