// The bot's choices from small observed situations: range 8, the squad at the origin, the path
// ahead along +z unless a case says otherwise.
#include "bot/bot_brain.h"

#include <gtest/gtest.h>

namespace {
using namespace Brasswick;

BotObservation Squad(glm::vec3 at = {0, 0, 0}, float range = 8) {
    BotObservation o;
    o.hasSquad = true;
    o.squadCentre = at;
    o.squadSize = 5;
    o.attackRange = range;
    o.hasPathAhead = true;
    o.pathAhead = {0, 0, 50};
    return o;
}

struct IntentCase {
    const char* name;
    BotObservation seen;
    BotAction action;
    BotReason reason;
    glm::vec3 target;  // checked for walks
};

std::string CaseName(const ::testing::TestParamInfo<IntentCase>& info) { return info.param.name; }

BotObservation With(BotObservation o, std::vector<glm::vec3> enemies, std::vector<glm::vec3> allies = {}) {
    o.enemies = std::move(enemies);
    o.allies = std::move(allies);
    return o;
}
BotObservation ZoneAt(BotObservation o, glm::vec3 zone) {
    o.zoneShown = true;
    o.zone = zone;
    return o;
}
BotObservation Placed(BotObservation o) {
    o.placedInZone = true;
    return o;
}
BotObservation NoSquad() { return BotObservation{}; }
BotObservation Raid(BotObservation o) {
    o.raid.inRaid = true;
    o.raid.centre = {0, 0, 0};
    o.raid.radius = 12;
    return o;
}

class Intent : public ::testing::TestWithParam<IntentCase> {};

TEST_P(Intent, MatchesTheSituation) {
    const IntentCase& c = GetParam();
    const BotIntent got = ChooseIntent(c.seen);
    EXPECT_EQ(got.action, c.action) << ToString(got.reason);
    EXPECT_EQ(got.reason, c.reason) << ToString(got.reason);
    if (c.action == BotAction::Walk) {
        EXPECT_NEAR(got.target.x, c.target.x, 1e-3f);
        EXPECT_NEAR(got.target.z, c.target.z, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Situations, Intent,
    ::testing::Values(
        // Nothing in sight: walk the path to its far end.
        IntentCase{"EmptyPathWalksAhead", Squad(), BotAction::Walk, BotReason::Ahead, {0, 0, 50}},
        // A group far ahead: stop 0.7 of the range short of its nearest member, not at it.
        IntentCase{"FarGroupIsApproachedToFightingDistance", With(Squad(), {{0, 0, 30}, {1, 0, 31}}),
                   BotAction::Walk, BotReason::Approach, {0, 0, 30 - 5.6f}},
        // The nearest enemy decides, wherever it stands in the list.
        IntentCase{"NearestEnemyIsApproached", With(Squad(), {{0, 0, 40}, {10, 0, 20}}), BotAction::Walk,
                   BotReason::Approach, {10 - 5.6f * 10 / 22.3607f, 0, 20 - 5.6f * 20 / 22.3607f}},
        // Within 0.8 of the range the members shoot on their own: stand.
        IntentCase{"EnemyInRangeMeansStand", With(Squad(), {{0, 0, 6}}), BotAction::Stand, BotReason::InRange, {}},
        // Closer than 0.4 of the range: back off, away from the enemy.
        IntentCase{"TooCloseBacksOff", With(Squad(), {{0, 0, 2}}), BotAction::Walk, BotReason::TooClose, {0, 0, -4}},
        // Two close enemies on either side ahead: back off between them, straight back.
        IntentCase{"TooCloseToAGroupBacksOffFromAll", With(Squad(), {{2, 0, 2}, {-2, 0, 2}}), BotAction::Walk,
                   BotReason::TooClose, {0, 0, -4}},
        // An ally a step off the way costs little: pick it up first.
        IntentCase{"CheapAllyIsPickedUp", With(Squad(), {}, {{2, 0, 5}}), BotAction::Walk, BotReason::Ally, {2, 0, 5}},
        // An ally far off to the side costs more than the budget: keep going.
        IntentCase{"DearAllyIsLeft", With(Squad(), {}, {{15, 0, 5}}), BotAction::Walk, BotReason::Ahead, {0, 0, 50}},
        // An ally standing next to an enemy would mean walking into its fire.
        IntentCase{"AllyUnderFireIsLeft", With(Squad(), {{2, 0, 30}}, {{2, 0, 25}}), BotAction::Walk,
                   BotReason::Approach, {2 - 5.6f * 2 / 30.0666f, 0, 30 - 5.6f * 30 / 30.0666f}},
        // The zone shows once the path's enemies are dead: walk into it, even past the path's end.
        IntentCase{"ShownZoneIsEntered", ZoneAt(Squad({0, 0, 30}), {0, 0, 47}), BotAction::Walk, BotReason::Zone,
                   {0, 0, 47}},
        // Enemies still alive come first, even with the zone shown.
        IntentCase{"EnemiesBeforeTheZone", ZoneAt(With(Squad({0, 0, 30}), {{0, 0, 36}}), {0, 0, 47}), BotAction::Stand,
                   BotReason::InRange, {}},
        // Placed in the zone: the final fight is fought standing, whatever comes.
        IntentCase{"FinalFightStands", Placed(With(Squad({0, 0, 47}), {{0, 0, 48}})), BotAction::Stand,
                   BotReason::FinalFight, {}},
        IntentCase{"NoSquadStands", NoSquad(), BotAction::Stand, BotReason::NoSquad, {}},
        // In a raid arena (middle at the origin, radius 12) an enemy out of range is gone for, but
        // only as far as the inner part of the arena (0.55 of the radius): not out to its gate.
        IntentCase{"RaidFarEnemyIsMetInsideTheArena", Raid(With(Squad(), {{0, 0, 11}})), BotAction::Walk,
                   BotReason::Approach, {0, 0, 11 - 5.6f}},
        IntentCase{"RaidEnemyAtTheRimIsNotFollowedOut", Raid(With(Squad({0, 0, 6}), {{0, 0, 23}})), BotAction::Walk,
                   BotReason::Approach, {0, 0, 6.6f}},
        // Between waves the squad walks back to the middle.
        IntentCase{"RaidSquadOffTheMiddleWalksBackBetweenWaves", Raid(Squad({6, 0, 0})), BotAction::Walk,
                   BotReason::Hold, {0, 0, 0}},
        IntentCase{"RaidEnemyInRangeMeansStand", Raid(With(Squad(), {{0, 0, 6}})), BotAction::Stand, BotReason::InRange, {}},
        // Near the rim a retreat leans back to the middle instead of running into the wall: the
        // squad at x=9 with an enemy closing from x=7 backs off towards -x, past it on the far side.
        IntentCase{"RaidRetreatAtTheRimBendsToTheMiddle", Raid(With(Squad({9, 0, 0}), {{9, 0, 2}})), BotAction::Walk,
                   BotReason::TooClose, {9 - 4 * 0.8321f, 0, -4 * 0.5547f}},
        // An ally pickup with no enemy near it is fetched; one beside an enemy is left.
        IntentCase{"RaidSafeAllyIsFetched", Raid(With(Squad(), {{0, 0, 11}}, {{-4, 0, -4}})), BotAction::Walk,
                   BotReason::Ally, {-4, 0, -4}},
        IntentCase{"RaidAllyBesideAnEnemyIsLeft", Raid(With(Squad(), {{0, 0, 11}}, {{0, 0, 9}})), BotAction::Walk,
                   BotReason::Approach, {0, 0, 11 - 5.6f}}),
    CaseName);

TEST(BotBrain, AZeroRangeSquadStillKeepsADistance) {
    // A squad reporting no range yet must not walk into the enemy to "get in range".
    BotObservation o = With(Squad({0, 0, 0}, 0), {{0, 0, 10}});
    const BotIntent got = ChooseIntent(o);
    ASSERT_EQ(got.action, BotAction::Walk);
    EXPECT_LT(got.target.z, 10.0f - 1.0f);
}

TEST(BotBrain, HeightDoesNotCountTowardsDistance) {
    // An enemy on a crate straight above the range edge is in range on the ground plane.
    BotObservation o = With(Squad(), {{0, 5, 6}});
    EXPECT_EQ(ChooseIntent(o).reason, BotReason::InRange);
}

}  // namespace
