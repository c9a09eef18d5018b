// One enemy on its own: scaling by level and difficulty, hits, critical numbers, death and its
// delay, and hits that come after death.
#include <gtest/gtest.h>

#include "combat/text_damage.h"
#include "enemies/enemy_targeter.h"
#include "enemies_fixture.h"

namespace {

using namespace enemies_test;

// Drives single enemies through Init, Hit and stepped time, then reads the outcome from their
// fields, the state name, the recorded hits and the count of deaths per ID. The scaling suite
// builds its enemy from the prefab by hand, because the base values have to be in place before
// Init scales them; the other tests take a ready enemy from SpawnPlain. Every test starts from
// EmptyScene. Colour changes and the return to the pool hang on timers, so they show up only after
// StepFor has moved time on.
struct ScalingCase {
    GameDifficulty mode;
    float hp;      // with userLevel 5, BaseHp 20
    float damage;  // with userLevel 5, BaseDamage 2
};

// Joins the scene helpers of EnemiesTest to the parameter interface, so one test body runs once
// per ScalingCase and reads it through GetParam.
class EnemyScalingTest : public EnemiesTest, public ::testing::WithParamInterface<ScalingCase> {};

// Health and damage grow by different factors. At level 5 on NORMAL, 20 health becomes 100 and 2
// damage becomes 10, five times each; HARD then triples the health but raises the damage by only
// half, to 300 and 15.
TEST_P(EnemyScalingTest, HealthAndDamageFollowLevelAndDifficultySpeedDoesNot) {
    EmptyScene();
    DataUseInGame::gameData()->userLevel = 5;
    engine::GameObject* t = engine::Resources::LoadPrefab("Units/Enemy");
    ASSERT_NE(t, nullptr);
    auto* e = engine::Instantiate(t)->GetComponent<EnemyStateMachine>();
    // Set before Init, which derives CurrentHp, Damage and the agent's speed from these three.
    e->BaseHp = 20;
    e->BaseDamage = 2;
    e->BaseSpeed = 4.5f;
    e->Init({0, 0, 0}, 7, -1, WeaponType::Pistol, 10.0f, GetParam().mode);
    EXPECT_FLOAT_EQ(e->CurrentHp, GetParam().hp);
    EXPECT_FLOAT_EQ(e->Damage, GetParam().damage);
    // The base speed arrives unchanged, although level 5 multiplied the other two values.
    EXPECT_FLOAT_EQ(e->Agent->speed, 4.5f);
    EXPECT_EQ(e->ID, 7);
    EXPECT_EQ(StateOf(e), "EnemyIdleState");
}

// The suffix is built from the enum's number because a test name must be unique and may hold only
// letters, digits and underscores; the value past NIGHTMARE has no enumerator but still gets the
// name Difficulty3.
INSTANTIATE_TEST_SUITE_P(Modes, EnemyScalingTest,
                         ::testing::Values(ScalingCase{GameDifficulty::NORMAL, 100, 10},
                                           ScalingCase{GameDifficulty::HARD, 300, 15},
                                           ScalingCase{GameDifficulty::NIGHTMARE, 400, 20},
                                           // A value past NIGHTMARE scales as NIGHTMARE does.
                                           ScalingCase{static_cast<GameDifficulty>(3), 400, 20}),
                         [](const auto& info) { return "Difficulty" + std::to_string(static_cast<int>(info.param.mode)); });

using EnemyUnitTest = EnemiesTest;

// Checks what a spawn leaves behind before any time has passed: colour, weapon, ranges and flags.
TEST_F(EnemyUnitTest, InitTintsTheBodyRedAndArmsTheUnitOnTheEnemyProjectileLayer) {
    EmptyScene();
    EnemyStateMachine* e = SpawnPlain({0, 0, 5});
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->mat.drawnColor(), EnemyStateMachine::kSpawnColor);
    ASSERT_NE(e->ManagerWeapon.Get(), nullptr);
    EXPECT_EQ(e->ManagerWeapon->projectileLayer(), "EnemyProjectile");
    // The pistol document's range and time between shots become the unit's.
    EXPECT_FLOAT_EQ(e->AttackRange, 8.0f);
    EXPECT_FLOAT_EQ(e->AttackSpeed, 0.5f);
    // The targeter's radius of 10 is a separate value from the weapon's attack range of 8.
    EXPECT_FLOAT_EQ(e->Targeter->col->radius, 10.0f);
    EXPECT_TRUE(e->isActive);
    EXPECT_FALSE(e->isDead);
}

// The critical factor belongs to the number on screen alone: 10 damage shows as -15 while health
// goes from 100 to 90.
TEST_F(EnemyUnitTest, ACriticalHitShowsOneAndAHalfTimesTheDamageButRemovesTheDamage) {
    EmptyScene();
    EnemyStateMachine* e = SpawnPlain({0, 0, 5});
    // Overwrites the scaled health so that the sums below don't depend on level or difficulty.
    e->CurrentHp = 100;
    e->Hit(10, nullptr, true);
    EXPECT_FLOAT_EQ(e->CurrentHp, 90);
    ASSERT_FALSE(e->listTextDamage.empty());
    TextDamage* shown = e->listTextDamage.back().Get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text->text, "-15");
    EXPECT_TRUE(e->psCrit->isPlaying());

    e->Hit(10, nullptr, false);
    EXPECT_FLOAT_EQ(e->CurrentHp, 80);
    // The newest number is at the back of the list, so this reads the second hit's text and not
    // the critical one's.
    EXPECT_EQ(e->listTextDamage.back()->text->text, "-10");
}

TEST_F(EnemyUnitTest, AHitFlashesWhiteThenTurnsTheHurtRed) {
    EmptyScene();
    EnemyStateMachine* e = SpawnPlain({0, 0, 5});
    e->CurrentHp = 100;
    e->Hit(5, nullptr, false);
    EXPECT_EQ(e->mat.drawnColor(), EnemyStateMachine::kFlashColor);
    StepFor(0.15f);
    EXPECT_EQ(e->mat.drawnColor(), EnemyStateMachine::kHurtColor);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].receiver, e);
}

// Flags, state, animation and the death event change within the killing Hit, with no time stepped.
// The object itself stays active until its delay has run out.
TEST_F(EnemyUnitTest, DeathRaisesTheIdOnceGreysAndReturnsToThePoolAfterOnePointThreeSeconds) {
    EmptyScene();
    EnemyStateMachine* e = SpawnPlain({0, 0, 5}, 42);
    // One more than the health left, so the blow kills whatever health the spawn gave.
    e->Hit(e->CurrentHp + 1, nullptr, false);
    EXPECT_TRUE(e->isDead);
    EXPECT_EQ(StateOf(e), "EnemyDieState");
    EXPECT_EQ(DeathsOf(42), 1);
    EXPECT_FALSE(e->Col->enabled());
    EXPECT_FALSE(e->Targeter->col->enabled());
    EXPECT_FALSE(e->Agent->enabled());
    EXPECT_EQ(e->currentUpperAnim, AnimType::Die);
    StepFor(0.15f);
    // The hit's colour timer must not paint the dead body red again.
    EXPECT_EQ(e->mat.drawnColor(), EnemyStateMachine::kDeadColor);
    // Now 0.15 + 1.05 = 1.2 seconds after death, just short of the delay, so the body must still
    // be there.
    StepFor(1.05f);
    EXPECT_TRUE(e->gameObject()->activeSelf());
    // At 1.4 seconds the delay is over; the two checks together enclose the 1.3 seconds.
    StepFor(0.2f);
    EXPECT_FALSE(e->gameObject()->activeSelf());
}

// After death a hit must leave no trace: no second death event, no health below zero, no recorded
// hit, no further number and no critical effect.
TEST_F(EnemyUnitTest, HitsOnADeadEnemyAreIgnored) {
    EmptyScene();
    EnemyStateMachine* e = SpawnPlain({0, 0, 5}, 3);
    e->CurrentHp = 10;
    // Damage equal to the health left counts as a kill, since health reaches exactly 0.
    e->Hit(10, nullptr, false);
    const size_t hitsAtDeath = hits.size();
    const size_t numbersAtDeath = e->listTextDamage.size();
    // The killing blow was not critical, so a playing psCrit at the end could come only from this
    // hit.
    e->Hit(10, nullptr, true);
    e->Hit(50, nullptr, false);
    EXPECT_EQ(DeathsOf(3), 1);
    EXPECT_FLOAT_EQ(e->CurrentHp, 0);
    EXPECT_EQ(hits.size(), hitsAtDeath);
    int shownAfter = 0;
    // Counts just the numbers still visible; a handle may be empty, so it is tested before use.
    for (auto& h : e->listTextDamage) shownAfter += h && h->gameObject()->activeSelf();
    EXPECT_LE(shownAfter, static_cast<int>(numbersAtDeath));
    EXPECT_FALSE(e->psCrit->isPlaying());
}

// Init on a dying enemy has to cancel the pending return to the pool, or the new enemy would
// vanish in the middle of its life.
TEST_F(EnemyUnitTest, APooledEnemyReusedBeforeItsDeathTimerRanStaysActive) {
    EmptyScene();
    EnemyStateMachine* e = SpawnPlain({0, 0, 5}, 1);
    e->Hit(e->CurrentHp, nullptr, false);
    StepFor(0.5f);
    // Its group is spawned again while it is still falling: it comes back as a new enemy.
    e->Init({0, 0, 5}, 9, -1, WeaponType::Pistol, 10.0f, GameDifficulty::NORMAL);
    // Two seconds after the death in total, well past the 1.3 second delay, so a timer left over
    // from the first life would have fired by now.
    StepFor(1.5f);
    EXPECT_TRUE(e->gameObject()->activeSelf());
    EXPECT_FALSE(e->isDead);
    EXPECT_TRUE(e->Col->enabled());
    EXPECT_EQ(e->mat.drawnColor(), EnemyStateMachine::kSpawnColor);
}

}  // namespace

namespace {

using namespace enemies_test;
using EnemyTimerTest = EnemiesTest;

// Repeated hits must restart the one named timer. If each hit added its own, the count would grow
// by ten over the loop.
TEST_F(EnemyTimerTest, RepeatedHitsReuseOneFlashTimer) {
    EmptyScene();
    EnemyStateMachine* e = SpawnPlain({0, 0, 5}, 6);
    // Enough health that eleven hits of 1 come nowhere near a kill, which would bring in the death
    // colour and timer.
    e->CurrentHp = 1e6f;
    e->Hit(1, nullptr, false);
    StepFor(0.3f);
    // Taken after the first flash has run its course, so the baseline already includes the hit
    // timer.
    const size_t timers = e->managerTimer.count();
    // The timer's name contains the enemy's ID, here the 6 given to SpawnPlain.
    ASSERT_NE(e->managerTimer.Find("Player6Hit"), nullptr);
    for (int i = 0; i < 10; ++i) {
        e->Hit(1, nullptr, false);
        EXPECT_EQ(e->mat.drawnColor(), EnemyStateMachine::kFlashColor);
        StepFor(0.3f);
        EXPECT_EQ(e->mat.drawnColor(), EnemyStateMachine::kHurtColor);
    }
    EXPECT_EQ(e->managerTimer.count(), timers);
}

}  // namespace
