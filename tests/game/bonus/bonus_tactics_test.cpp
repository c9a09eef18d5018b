// The bot on a bonus level: which pile it heads for and when it stands to let the squad shoot.
#include "bonus_fixture.h"
#include "bot/bonus_tactics.h"
#include "bot/bot_brain.h"

namespace {
using namespace Brasswick;

BotObservation Seen(glm::vec3 squad, std::vector<glm::vec3> piles, float range = 6) {
    BotObservation seen;
    seen.hasSquad = true;
    seen.squadCentre = squad;
    seen.attackRange = range;
    seen.hasPathAhead = true;
    seen.pathAhead = {0, 0, 40};
    seen.piles = std::move(piles);
    return seen;
}

TEST(BonusTactics, StandsWhileAPileIsWithinReachAndWalksToTheNearestOtherwise) {
    struct Case {
        glm::vec3 squad;
        std::vector<glm::vec3> piles;
        BotAction action;
        glm::vec3 target;  // for a walk
    };
    // Range 6: stand within 4.8, walk to 4.2 short of the pile.
    const Case cases[] = {
        {{0, 0, 0}, {{0, 0, 4}}, BotAction::Stand, {}},
        {{0, 0, 0}, {{0, 0, 20}}, BotAction::Walk, {0, 0, 15.8f}},
        {{0, 0, 0}, {{0, 0, 30}, {0, 0, 12}}, BotAction::Walk, {0, 0, 7.8f}},  // the nearer one first
        {{0, 0, 0}, {{0, 0, 30}, {3, 0, 2}}, BotAction::Stand, {}},
        {{0, 0, 30}, {{0, 0, 10}}, BotAction::Walk, {0, 0, 14.2f}},  // from beyond, stops on this side
    };
    for (const Case& c : cases) {
        const BotIntent intent = ChooseIntent(Seen(c.squad, c.piles));
        EXPECT_EQ(intent.action, c.action) << c.piles.front().z;
        if (c.action == BotAction::Walk) {
            EXPECT_NEAR(glm::distance(intent.target, c.target), 0.0f, 1e-4f);
        }
    }
}

TEST(BonusTactics, WithoutPilesTheBotWalksThePathAsBefore) {
    const BotIntent intent = ChooseIntent(Seen({0, 0, 0}, {}));
    EXPECT_EQ(intent.action, BotAction::Walk);
    EXPECT_EQ(intent.reason, BotReason::Ahead);
    EXPECT_FALSE(ChoosePileIntent(Seen({0, 0, 0}, {}), {}).has_value());
}

TEST(BonusTactics, EnemiesComeBeforePiles) {
    BotObservation seen = Seen({0, 0, 0}, {{0, 0, 4}});
    seen.enemies.push_back({0, 0, 1});  // far too close: backs off rather than standing at the pile
    EXPECT_EQ(ChooseIntent(seen).reason, BotReason::TooClose);
}

using bonus_test::BonusTest;

TEST_F(BonusTest, TheBotSeesOnlyPilesWithPlatesLeft) {
    MapBonus* map = MakeLevel({2, 1, 3}, 10);
    manager->Init();
    KnockOff(*BuiltPile(1), 1);
    std::vector<glm::vec3> seen;
    ObservePiles(*map, seen);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(glm::distance(seen[0], BuiltPile(0)->transform().position()), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(seen[1], BuiltPile(2)->transform().position()), 0.0f, 1e-5f);
}

}  // namespace
