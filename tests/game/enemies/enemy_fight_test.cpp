// An enemy against a squad member: detection, chasing to weapon range, the shot cadence, losing
// targets, the member's death and the end of a lost game.
#include <gtest/gtest.h>

#include "combat/player_state_machine.h"
#include "enemies/enemy_attack_state.h"
#include "enemies/enemy_chasing_state.h"
#include "enemies_fixture.h"

namespace {

using namespace enemies_test;

using EnemyFightTest = EnemiesTest;

// Measures distance in the ground plane only, so a height difference between two units does not
// count towards the range checks below.
float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

TEST_F(EnemyFightTest, AMemberInsideTheSphereIsFoundAndReportedWithTheGroup) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    ASSERT_NE(member, nullptr);
    // The helper's default sight radius is 10, so 6 units is inside the sphere. The 5 and 2 are
    // the enemy's ID and its group's ID, and both must come back in the found event.
    EnemyStateMachine* e = SpawnPlain({0, 0, 6}, 5, 2);
    StepFor(0.1f);
    // An ASSERT, because the next line indexes entry 0 and would read past the end of an empty
    // list.
    ASSERT_EQ(e->listTarget.size(), 1u);
    EXPECT_EQ(e->listTarget[0].Get(), member);
    EXPECT_EQ(e->target.Get(), member);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].EnemyID, 5);
    EXPECT_EQ(found[0].MobID, 2);
    EXPECT_EQ(found[0].Player, member);
    // Only leaving idle is checked. Whether the enemy is already chasing or attacking after 0.1 s
    // is left open.
    EXPECT_NE(StateOf(e), "EnemyIdleState");
}

TEST_F(EnemyFightTest, AMemberOutsideTheSphereIsNotSeen) {
    MakeMember({0, 0, 0});
    // 14 units is 4 past the default sight radius of 10, so half a second of stepping must give
    // neither a target nor an event.
    EnemyStateMachine* e = SpawnPlain({0, 0, 14});
    StepFor(0.5f);
    EXPECT_TRUE(e->listTarget.empty());
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(StateOf(e), "EnemyIdleState");
}

TEST_F(EnemyFightTest, AddTargetKeepsOneEntryPerMemberId) {
    PlayerStateMachine* m = MakeMember();
    EnemyStateMachine* e = SpawnPlain({0, 0, 30});
    // Cleared by hand so that the later check proves AddTarget switches it back on. The enemy
    // stands 30 away and no step is run, so the two AddTarget calls are the only source of
    // targets.
    e->isActive = false;
    e->AddTarget(m);
    e->AddTarget(m);
    EXPECT_EQ(e->listTarget.size(), 1u);
    EXPECT_TRUE(e->isActive);
    EXPECT_EQ(e->target.Get(), m);
}

// The expected point is the target plus `range` units along the direction from target to enemy.
// Height is 0 in all the cases.
struct ChaseCase {
    glm::vec3 target, enemy;
    float range;
    glm::vec3 expected;
};

class ChaseDestinationTest : public ::testing::TestWithParam<ChaseCase> {};

TEST_P(ChaseDestinationTest, StopsAtWeaponRangeOnTheLineTowardsTheEnemy) {
    const ChaseCase& c = GetParam();
    // Called without an object, so this suite needs no scene or fixture. The tolerance below
    // absorbs rounding from normalising the direction.
    const glm::vec3 d = EnemyChasingState::ChaseDestination(c.target, c.enemy, c.range);
    EXPECT_NEAR(d.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(d.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(d.z, c.expected.z, 1e-4f);
}

// In the third case the enemy is 5 from the target, inside its range of 10. The direction (0.6, 0,
// 0.8) times 10 gives (6, 0, 8), so the destination lies behind the enemy and it would back away.
// In the second case the direction is (0, 0, -1), and 5 units from z = 2 gives z = -3.
INSTANTIATE_TEST_SUITE_P(Points, ChaseDestinationTest,
                         ::testing::Values(ChaseCase{{0, 0, 0}, {0, 0, 20}, 8, {0, 0, 8}},
                                           ChaseCase{{2, 0, 2}, {2, 0, -18}, 5, {2, 0, -3}},
                                           ChaseCase{{0, 0, 0}, {3, 0, 4}, 10, {6, 0, 8}},
                                           // On top of the target: the target itself, never NaN.
                                           ChaseCase{{1, 0, 1}, {1, 0, 1}, 8, {1, 0, 1}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(EnemyFightTest, AnAlertedEnemyRunsToWeaponRangeThenAttacks) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    // A sight of 40 covers the 25 units, but the weapon reaches only 8, so the enemy has to run
    // before it can shoot.
    EnemyStateMachine* e = SpawnPlain({0, 0, 25}, 1, -1, 40.0f);
    StepFor(0.2f);
    EXPECT_EQ(StateOf(e), "EnemyChasingState");
    const float start = Flat(e->transform().position(), member->transform().position());
    bool attacked = false;
    // At most 480 steps, or 8 seconds. The loop ends on the first attacking frame so that the
    // distance below is the one at which the enemy stopped chasing.
    for (int i = 0; i < 60 * 8 && !attacked; ++i) {
        StepFor(1.0f / 60.0f);
        attacked = StateOf(e) == "EnemyAttackState";
    }
    ASSERT_TRUE(attacked);
    const float end = Flat(e->transform().position(), member->transform().position());
    EXPECT_LT(end, start - 10.0f);
    EXPECT_LE(end, e->AttackRange + EnemyChasingState::kRangeSlack + 0.3f);
}

TEST_F(EnemyFightTest, ShotsComeOnEntryThenEveryAttackSpeedWithAShortShootPose) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    EnemyStateMachine* e = SpawnPlain({0, 0, 5});
    member->CurrentHp = 1e6f;  // survives the whole measurement
    // The frame counts below rest on this value: 0.5 s at 60 steps a second is 30 frames between
    // shots.
    ASSERT_FLOAT_EQ(e->AttackSpeed, 0.5f);
    int entered = -1;
    // One step per pass makes `entered` the exact frame of the change of state. It stays -1 if the
    // attack never starts.
    for (int i = 0; i < 60 && entered < 0; ++i) {
        StepFor(1.0f / 60.0f);
        if (StateOf(e) == "EnemyAttackState") entered = frame;
    }
    ASSERT_GE(entered, 0);
    // The first shot's pose is shown for one frame only.
    StepFor(1.0f / 60.0f);
    EXPECT_EQ(e->currentUpperAnim, AnimType::Idle);
    // 120 more frames hold four shots 30 frames apart. With the one on entry that makes the five
    // required below.
    StepFor(2.0f);
    std::vector<int> mine;
    // `shots` is not limited to this enemy, so entries are filtered by owner before the gaps are
    // measured.
    for (const Shot& s : shots)
        if (s.owner == e) mine.push_back(s.frame);
    ASSERT_GE(mine.size(), 5u);
    EXPECT_EQ(mine[0], entered);
    for (size_t i = 1; i < mine.size(); ++i) EXPECT_NEAR(mine[i] - mine[i - 1], 30, 1) << "shot " << i;
    // A later shot holds its pose for 0.4 s, then the upper body idles until the next.
    const int last = mine.back();
    while (frame < last + 6) StepFor(1.0f / 60.0f);
    EXPECT_EQ(e->currentUpperAnim, AnimType::Shoot);
    while (frame < last + 27) StepFor(1.0f / 60.0f);
    EXPECT_EQ(e->currentUpperAnim, AnimType::Idle);
    // The weapon deals the unit's damage, not scaled by the weapon's base damage.
    for (const Shot& s : shots)
        if (s.owner == e) {
            EXPECT_FLOAT_EQ(s.damage, e->Damage);
        }
}

TEST_F(EnemyFightTest, AnEnemyThatLosesItsLastTargetGoesIdleAndStaysThere) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    EnemyStateMachine* e = SpawnPlain({0, 0, 5});
    StepFor(0.5f);
    ASSERT_EQ(StateOf(e), "EnemyAttackState");
    // Raised directly instead of wearing the member's health down. The list and target are checked
    // before any step, so they must be emptied inside this call, while the change to idle may take
    // a step.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_PLAYER_DIE, member);
    EXPECT_TRUE(e->listTarget.empty());
    EXPECT_EQ(e->target.Get(), nullptr);
    StepFor(0.1f);
    EXPECT_EQ(StateOf(e), "EnemyIdleState");
    auto shotsOf = [&] { return std::count_if(shots.begin(), shots.end(), [e](const Shot& s) { return s.owner == e; }); };
    const auto shotsThen = shotsOf();
    // One second spans two attack periods, so a cadence still running would add shots to the
    // count.
    StepFor(1.0f);
    EXPECT_EQ(StateOf(e), "EnemyIdleState");
    EXPECT_EQ(shotsOf(), shotsThen);
}

TEST_F(EnemyFightTest, AFallenMemberIsDroppedByTheNextTargetChoice) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    EnemyStateMachine* e = SpawnPlain({0, 0, 5});
    StepFor(0.5f);
    ASSERT_FALSE(e->listTarget.empty());
    member->CurrentHp = 0;  // no death event: the list is cleaned by the choice itself
    StepFor(0.5f);
    EXPECT_TRUE(e->listTarget.empty());
    EXPECT_EQ(e->target.Get(), nullptr);
    EXPECT_EQ(StateOf(e), "EnemyIdleState");
}

TEST_F(EnemyFightTest, ALostGameStopsMovingEnemiesInPlaceAWonGameDoesNot) {
    for (bool won : {false, true}) {
        SCOPED_TRACE(won ? "won" : "lost");
        MakeMember({0, 0, 0});
        // Seen at 30 units with a range of 8, the enemy still has a long run ahead when the game
        // ends.
        EnemyStateMachine* e = SpawnPlain({0, 0, 30}, 1, -1, 60.0f);
        StepFor(0.6f);
        ASSERT_EQ(StateOf(e), "EnemyChasingState");
        ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, won);
        // Taken after the event, so `moved` holds only what happens once the result is known.
        const glm::vec3 at = e->transform().position();
        StepFor(1.0f);
        const float moved = glm::length(e->transform().position() - at);
        if (won)
            EXPECT_GT(moved, 1.0f);
        else
            EXPECT_LT(moved, 0.05f);
    }
}

}  // namespace
