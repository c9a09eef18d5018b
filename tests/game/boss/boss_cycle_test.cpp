// Each boss's attack cycle on flat ground next to one squad member: the first special attack
// comes at once, its markers grow as timed, its blow lands once for twice the boss's damage, and
// the boss walks again when the pause after it is over, with the cooldown restarted.
#include <cmath>

#include "boss/boss_charging_state.h"
#include "boss/boss_jumping_state.h"
#include "boss_fixture.h"

namespace {
using namespace Brasswick;
using boss_test::BossTest;

// Runs the shipped boss templates frame by frame against one squad member and watches state names,
// marker sizes, positions and health lost. The cycle tests place the member before the boss, step
// until a named state begins and then sample chosen moments of the attack. Each StepFor continues
// where the last one stopped, so changing one wait shifts the checks after it. Distances are taken
// between flattened positions, which keeps a boss's height out of them.
glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

struct LandingCase {
    float distance, range, expected;
};
class LandingPointTest : public ::testing::TestWithParam<LandingCase> {};

// The direction (0.6, 0.8) has length 1, so c.distance is the true distance to the target. For
// distance 20 and range 8 the target is (14, 0, 21) and the landing point (6.8, 0, 11.4), which is
// 8 away from the start.
TEST_P(LandingPointTest, LandsOnTheTargetOrAsFarTowardsItAsTheJumpReaches) {
    const LandingCase& c = GetParam();
    const glm::vec3 from{2.0f, 0.0f, 5.0f};
    const glm::vec3 target = from + glm::vec3(0.6f, 0.0f, 0.8f) * c.distance;
    const glm::vec3 at = BossJumpingState::LandingPoint(from, target, c.range);
    EXPECT_NEAR(glm::length(at - from), c.expected, 1e-4f);
    // With the target underfoot the jump has no length, and normalizing a zero vector would give
    // NaN, so the direction is checked only for a real distance.
    if (c.distance > 0.0f) {
        EXPECT_NEAR(glm::dot(glm::normalize(at - from), glm::vec3(0.6f, 0.0f, 0.8f)), 1.0f, 1e-4f);
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, LandingPointTest,
                         ::testing::Values(LandingCase{3, 8, 3}, LandingCase{20, 8, 8}, LandingCase{8, 8, 8},
                                           LandingCase{0, 8, 0}));

// The member stands 3 away, well inside the range of 8, so the landing point is the member's own
// place. The checks then follow one jump in time: rise, fall, blow, pause and walk.
TEST_F(BossTest, TheOrangeBossJumpsOntoItsTargetAtOnceAndSmashesOnce) {
    PlayerStateMachine* m = MakeMember({0, 0, 7});
    ASSERT_NE(m, nullptr);
    BossStateMachine* b = SpawnBoss("Units/BossOrange", {0, 0, 10}, [](BossStateMachine& x) {
        x.rangeForJump = 8.0f;
        x.specialSkillCooldown = 6.0f;
    });
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->stateName, "BossSpawnState");
    ASSERT_TRUE(StepUntil(b, "BossJumpingState", 0.5f)) << b->stateName;
    const glm::vec3 memberAt = Flat(m->transform().position());
    EXPECT_FALSE(Shown(b->limitZone.Get()));  // shown only once the boss is up
    StepFor(0.15f);                           // up (0.1 s), warped over the landing point
    EXPECT_LT(glm::length(Flat(b->transform().position()) - memberAt), 0.6f);
    ASSERT_TRUE(Shown(b->limitZone.Get()));
    ASSERT_TRUE(Shown(b->fillZone.Get()));
    EXPECT_FLOAT_EQ(b->limitZone->width, b->damageRange);
    EXPECT_LT(glm::length(Flat(b->limitZone->transform().position()) - memberAt), 0.6f);
    StepFor(0.2f);  // about half way down: the fill has grown about half
    // This is 0.35 s into the jump, about 0.25 s after the markers appeared. A half-grown fill
    // therefore puts the landing near 0.6 s, inside the 0.4 s window sampled below.
    EXPECT_NEAR(b->fillZone->width / b->damageRange, 0.5f, 0.15f);
    EXPECT_GT(b->Visual->transform().position().y, 5.0f);  // still falling
    const std::vector<float> losses = LossesOver(m, 0.4f);
    EXPECT_EQ(CountNear(losses, b->Damage * 2.0f), 1) << "one blow of twice the damage on landing";
    EXPECT_FALSE(Shown(b->limitZone.Get()));
    EXPECT_FALSE(Shown(b->fillZone.Get()));
    EXPECT_NEAR(b->Visual->transform().position().y, b->transform().position().y, 1e-3f);  // back on its feet
    EXPECT_EQ(b->stateName, "BossJumpingState");  // the pause after the smash
    ASSERT_TRUE(StepUntil(b, "OrangeBossChasingState", 1.2f)) << b->stateName;
    // The skill time counts down from the cooldown of 6, so a value above 5.5 shows that it was
    // restarted no more than half a second ago.
    EXPECT_GT(b->currentSkillTime, 5.5f);
}

// Boss and member are 20 apart and the range is 8, so the boss should come down near z = 2. The
// last check is needed because the distance alone would also accept a jump the wrong way.
TEST_F(BossTest, TheOrangeBossJumpsNoFartherThanItsRange) {
    PlayerStateMachine* m = MakeMember({0, 0, -10});
    ASSERT_NE(m, nullptr);
    BossStateMachine* b = SpawnBoss("Units/BossOrange", {0, 0, 10}, [](BossStateMachine& x) { x.rangeForJump = 8.0f; });
    ASSERT_TRUE(StepUntil(b, "BossJumpingState", 0.5f)) << b->stateName;
    const glm::vec3 from = Flat(b->transform().position());
    StepFor(0.15f);
    EXPECT_NEAR(glm::length(Flat(b->transform().position()) - from), 8.0f, 0.6f);
    EXPECT_LT(b->transform().position().z, from.z);  // towards the member
}

TEST_F(BossTest, TheOrangeBossStrikesTwiceBeforeItsNextJump) {
    PlayerStateMachine* m = MakeMember({0, 0, 7});
    ASSERT_NE(m, nullptr);
    BossStateMachine* b = SpawnBoss("Units/BossOrange", {0, 0, 10}, [](BossStateMachine& x) {
        x.specialSkillCooldown = 0.5f;  // ready again before two strikes are over
        x.AttackSpeed = 1.0f;
    });
    ASSERT_TRUE(StepUntil(b, "BossJumpingState", 0.5f));
    // Waiting for the attack state puts the opening smash in the past, so the losses gathered next
    // come from the weapon.
    ASSERT_TRUE(StepUntil(b, "OrangeBossAttackState", 2.5f)) << b->stateName;
    const std::vector<float> losses = [&] {
        std::vector<float> l;
        // The loop ends when the boss leaves the attack state, or after 240 frames (4 s) if it
        // never does. A loss in the very frame that changes the state is still recorded, because
        // the state is tested only before the next step.
        for (int i = 0; i < 240 && b->stateName == "OrangeBossAttackState"; ++i) {
            const float before = m->CurrentHp;
            Step();
            if (m->CurrentHp < before) l.push_back(before - m->CurrentHp);
        }
        return l;
    }();
    EXPECT_EQ(b->stateName, "BossJumpingState");
    EXPECT_EQ(CountNear(losses, b->Damage), 2) << "two weapon strikes, then the jump";
}

TEST_F(BossTest, TheGreenBossWaitsOutItsSpawnThenSpinsWithAGrowingCircle) {
    PlayerStateMachine* m = MakeMember({0, 0, 8});  // within the axe's reach
    ASSERT_NE(m, nullptr);
    BossStateMachine* b = SpawnBoss("Units/BossGreen", {0, 0, 10}, [](BossStateMachine& x) {
        x.damageRange = 8.0f;
        x.specialSkillCooldown = 5.0f;
    });
    ASSERT_NE(b, nullptr);
    StepFor(0.8f);
    EXPECT_EQ(b->stateName, "BossSpawnState");
    ASSERT_TRUE(StepUntil(b, "BossSpinningState", 0.5f))
        << b->stateName << " at " << glm::length(Flat(b->transform().position() - m->transform().position()));
    ASSERT_TRUE(Shown(b->limitZone.Get()));
    ASSERT_TRUE(Shown(b->fillZone.Get()));
    EXPECT_FLOAT_EQ(b->limitZone->width, 8.0f);
    EXPECT_FLOAT_EQ(b->limitZone->length, 8.0f);
    StepFor(1.0f);
    // The circle takes 2 s to fill, so after 1 s it has half of the full width of 8.
    EXPECT_NEAR(b->fillZone->width, 4.0f, 0.3f);
    // The window runs from 1 s to 2.1 s of the spin. It must end before 2.5 s, when the boss walks
    // again, or the state check below would fail.
    std::vector<float> losses = LossesOver(m, 1.1f);  // the blast at 2 s
    EXPECT_EQ(CountNear(losses, b->Damage * 2.0f), 1);
    EXPECT_EQ(b->stateName, "BossSpinningState");  // 0.5 s before it walks again
    ASSERT_TRUE(StepUntil(b, "GreenBossChasingState", 0.6f)) << b->stateName;
    EXPECT_FALSE(Shown(b->limitZone.Get()));
    EXPECT_FALSE(Shown(b->fillZone.Get()));
    EXPECT_FLOAT_EQ(b->fillZone->width, 0.0f);
    EXPECT_GT(b->currentSkillTime, 4.5f);
}

// The boss starts at z = 10 and rushes 14 along -z, so it passes the member at z = 2 and stops
// near z = -4.
TEST_F(BossTest, TheBlueBossShowsItsLaneThenRushesAFixedStepPerFrameAndHitsOnce) {
    PlayerStateMachine* m = MakeMember({0, 0, 2});
    ASSERT_NE(m, nullptr);
    BossStateMachine* b = SpawnBoss("Units/BossBlue", {0, 0, 10}, [](BossStateMachine& x) {
        x.chargingRange = 14.0f;
        x.chargingSpeed = 0.25f;
    });
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(StepUntil(b, "BossChargingState", 0.5f)) << b->stateName;
    engine::GroundMarker* lane = b->chargeZone.Get();
    ASSERT_TRUE(Shown(lane));
    EXPECT_FLOAT_EQ(lane->width, 2.5f);
    EXPECT_FLOAT_EQ(lane->length, 14.0f);
    // Half of the lane's length of 14: a marker centred on its position then reaches from the boss
    // to the end of the rush.
    EXPECT_FLOAT_EQ(lane->transform().localPosition().z, 7.0f);
    const glm::vec3 start = Flat(b->transform().position());
    StepFor(0.9f);
    EXPECT_LT(glm::length(Flat(b->transform().position()) - start), 0.05f) << "stands through the windup";
    StepFor(0.15f);
    EXPECT_FALSE(Shown(lane));
    const glm::vec3 before = Flat(b->transform().position());
    StepFrames(10);
    // The charging speed is a distance per frame, not per second: 10 frames at 0.25 make 2.5. The
    // tolerance leaves room for about one frame more or less.
    EXPECT_NEAR(glm::length(Flat(b->transform().position()) - before), 10 * 0.25f, 0.3f);
    // The whole rush takes 14 / 0.25 = 56 frames, under a second, so 3 s covers what is left of
    // it. Only losses of twice the damage are counted, which keeps ordinary strikes out of the
    // result.
    const std::vector<float> losses = LossesOver(m, 3.0f);
    EXPECT_EQ(CountNear(losses, b->Damage * 2.0f), 1) << "one rush, one hit";
    EXPECT_NEAR(glm::length(Flat(b->transform().position()) - start), 14.0f, 1.0f);
    // A second after the impact it walks again (and, with the member at hand, strikes).
    for (int i = 0; i < 70 && b->stateName == "BossChargingState"; ++i) Step();
    EXPECT_NE(b->stateName, "BossChargingState");
    EXPECT_FALSE(b->selfDamage->col->enabled());
    EXPECT_GT(b->currentSkillTime, b->specialSkillCooldown - 1.0f);
}

TEST_F(BossTest, ARushWithNoWalkableGroundAtItsEndStaysWhereTheBossIs) {
    EmptyScene();
    const glm::vec3 from{500.0f, 0.0f, 500.0f};  // far off the test ground's mesh
    // With no walkable end to be found, the result is the starting point itself, so the boss does
    // not leave its place.
    const glm::vec3 end = BossChargingState::RushEnd(from, from + glm::vec3(0, 0, 5), 12.0f, {0, 0, 1});
    EXPECT_EQ(end, from);
    // The target is only 5 away but the end lies at 12: the target gives the direction and the
    // range gives the length.
    const glm::vec3 onMesh = BossChargingState::RushEnd({0, 0, 0}, {0, 0, 5}, 12.0f, {0, 0, 1});
    EXPECT_NEAR(onMesh.z, 12.0f, 0.5f);
}

TEST_F(BossTest, ABossWithoutATypeNeverLeavesItsSpawn) {
    MakeMember({0, 0, 7});
    BossStateMachine* b = SpawnBoss("Units/BossBlue", {0, 0, 10}, [](BossStateMachine& x) { x.type = BossType::NONE; });
    ASSERT_NE(b, nullptr);
    // Two seconds outlast even the green boss's spawn, which is over within 1.3 s.
    StepFor(2.0f);
    EXPECT_EQ(b->stateName, "BossSpawnState");
}

TEST_F(BossTest, WithNobodyLeftTheBossGoesIdle) {
    PlayerStateMachine* m = MakeMember({0, 0, 7});
    BossStateMachine* b = SpawnBoss("Units/BossGreen", {0, 0, 10});
    ASSERT_TRUE(StepUntil(b, "GreenBossChasingState", 1.5f)) << b->stateName;
    // Health is set straight to zero instead of by a blow, and the boss has two frames to give up
    // its target.
    m->CurrentHp = 0.0f;
    StepFrames(2);
    EXPECT_EQ(b->stateName, "BossIdleState");
}

}  // namespace
