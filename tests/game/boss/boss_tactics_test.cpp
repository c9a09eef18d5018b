// The bot against a boss: it steps out of a marked circle or lane, backs off from a boss that came
// close, and otherwise stands so that the members shoot.
#include <gtest/gtest.h>

#include "bot/boss_tactics.h"

namespace {
using namespace Brasswick;

// Feeds hand-built observations to ChooseBossIntent and checks the action and the target that come
// back. Seen sets up a squad with an attack range of 8 facing one boss, and the tests vary the
// distance and the marked dangers. An empty result leaves the decision to the ordinary brain.
BotObservation Seen(glm::vec3 squad, glm::vec3 boss, std::vector<BotDanger> dangers = {}) {
    BotObservation o;
    o.hasSquad = true;
    o.squadCentre = squad;
    o.attackRange = 8.0f;
    o.boss.hasBoss = true;
    o.boss.boss = boss;
    o.boss.dangers = std::move(dangers);
    return o;
}

float Ground(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec3(a.x - b.x, 0.0f, a.z - b.z)); }

TEST(BossTactics, WithoutABossTheOrdinaryBrainDecides) {
    BotObservation o = Seen({0, 0, 0}, {0, 0, 5});
    o.boss.hasBoss = false;
    EXPECT_FALSE(ChooseBossIntent(o, {}).has_value());
}

TEST(BossTactics, StandsWhileTheBossIsInRangeAndNothingIsMarked) {
    const auto intent = ChooseBossIntent(Seen({0, 0, 0}, {0, 0, 6}), {});
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->action, BotAction::Stand);
}

TEST(BossTactics, BacksAwayFromABossThatCameClose) {
    const auto intent = ChooseBossIntent(Seen({0, 0, 0}, {0, 0, 2}), {});
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->action, BotAction::Walk);
    // The boss is on the +z side, so backing away means a target with negative z.
    EXPECT_LT(intent->target.z, 0.0f);
}

TEST(BossTactics, StepsOutOfAMarkedCircle) {
    const glm::vec3 at{0, 0, 1};
    // A circle has the same point at both ends. The squad is about 1.12 from its centre, well
    // inside the radius of 3.
    const BotDanger circle{at, at, 3.0f, false};
    const auto intent = ChooseBossIntent(Seen({0.5f, 0, 0}, {0, 0, 7}, {circle}), {});
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->action, BotAction::Walk);
    EXPECT_GT(Ground(intent->target, at), 3.0f);
}

TEST(BossTactics, StepsSidewaysOutOfAMarkedLaneEvenOnItsMiddleLine) {
    const BotDanger lane{{0, 0, 10}, {0, 0, -4}, 1.25f, true};
    // At x = 0 the squad has no offset from the middle line to tell it which way to go, yet it
    // must still pick a side.
    for (float x : {0.0f, 0.6f, -0.6f}) {
        const auto intent = ChooseBossIntent(Seen({x, 0, 2}, {0, 0, 10}, {lane}), {});
        ASSERT_TRUE(intent) << x;
        EXPECT_EQ(intent->action, BotAction::Walk) << x;
        EXPECT_GT(std::abs(intent->target.x), 1.25f) << x;
        EXPECT_NEAR(intent->target.z, 2.0f, 1e-4f) << "sideways, not along the rush: " << x;
    }
}

TEST(BossTactics, AMarkOutsideTheSquadChangesNothing) {
    // The circle's centre is about 14.1 from the squad, far beyond its radius of 3.
    const BotDanger far{{10, 0, 10}, {10, 0, 10}, 3.0f, false};
    const auto intent = ChooseBossIntent(Seen({0, 0, 0}, {0, 0, 6}, {far}), {});
    ASSERT_TRUE(intent);
    EXPECT_EQ(intent->action, BotAction::Stand);
}

}  // namespace
