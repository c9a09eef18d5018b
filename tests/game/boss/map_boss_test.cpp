// A boss level built in code next to the real squad: the arena opens when the placed enemies are
// dead, reaching it closes the entrance and brings the boss out of the portal, the boss's death
// wins once (one level up, one prize), and a loss reports the share done, never NaN.
#include <cmath>

#include "boss_fixture.h"
#include "engine/ui/floating_joystick.h"
#include "levels/map_boss.h"

namespace {
using namespace Brasswick;

// One loss: how many enemies were placed, how many still count as alive, and whether the boss
// fell. The alive count may be negative or above the placed count, and the result must still stay
// in range.
struct LossCase {
    int placed, alive;
    bool bossDead;
    float expected;
};
class BossLossPercentageTest : public ::testing::TestWithParam<LossCase> {};

TEST_P(BossLossPercentageTest, ShareOfThePlacedEnemiesKilled) {
    const LossCase& c = GetParam();
    const float p = MapBoss::LossPercentage(c.placed, c.alive, c.bossDead);
    EXPECT_FALSE(std::isnan(p));
    EXPECT_NEAR(p, c.expected, 1e-6f);
}
// The share killed is held to [0, 1] and multiplied by 0.7 while the boss lives: (10 - 6) / 10 =
// 0.4, times 0.7 = 0.28. With -2 of 5 alive the share stops at 1, giving 0.7; with 9 of 5 alive it
// stops at 0.
INSTANTIATE_TEST_SUITE_P(Cases, BossLossPercentageTest,
                         ::testing::Values(LossCase{10, 6, false, 0.28f},  // 4 of 10 killed, boss alive
                                           LossCase{10, 6, true, 0.4f}, LossCase{10, 0, false, 0.7f},
                                           LossCase{0, 0, false, 0.0f},     // nothing placed: no 0 / 0
                                           LossCase{0, -3, true, 0.0f}, LossCase{5, -2, false, 0.7f},
                                           LossCase{5, 9, false, 0.0f}));

class MapBossTest : public boss_test::BossTest {
protected:
    // Builds the level's objects by hand and wires them before Init. Returns null when the squad
    // member or the boss template is missing, so tests assert on the result before they use level.
    MapBoss* MakeLevel(const char* bossTemplate = "Units/BossBlue") {
        // This has to come first: it makes the squad that Init receives below and registers the
        // recorders.
        member = MakeMember({0, 0, 0});
        if (!member) return nullptr;
        auto* root = engine::GameObject::Create("mapBossTest");
        zone = engine::GameObject::Create("FightingZone");
        zone->transform().SetParent(&root->transform());
        zone->transform().SetPosition({0, 0, 8});
        zone->SetActive(false);
        portal = engine::GameObject::Create("Portal");
        portal->transform().SetParent(&root->transform());
        portal->transform().SetPosition({0, 2, 20});  // up in the air: the boss comes out on the ground
        portal->SetActive(false);
        auto* bossRoot = engine::GameObject::Create("Boss");
        bossRoot->transform().SetParent(&root->transform());
        auto* manager = bossRoot->AddComponent<ManagerBoss>();
        block = engine::GameObject::Create("BlockEntrance");
        block->transform().SetParent(&bossRoot->transform());
        block->SetActive(false);
        engine::GameObject* templ = engine::Resources::LoadPrefab(bossTemplate);
        EXPECT_NE(templ, nullptr);
        if (!templ) return nullptr;
        // The boss waits switched off under a root that is switched off as well, so both must be
        // turned on before it is active in the hierarchy.
        engine::GameObject* pooled = engine::Instantiate(templ, &bossRoot->transform(), false);
        pooled->SetActive(false);
        manager->blockEntrance = block;
        manager->listBoss.emplace_back(pooled->GetComponent<StateMachine>());
        bossRoot->SetActive(false);
        level = root->AddComponent<MapBoss>();
        level->FightingZone = zone;
        level->Portal = portal;
        level->managerBoss = manager;
        level->Init(squad, GameDifficulty::NORMAL, false);
        return level;
    }
    void Raise(EventCMD cmd, EventPayload payload) { ManagerEvent::RaiseEvent(cmd, std::move(payload)); }
    // Null until the manager has a boss, and also when its current unit is not a BossStateMachine.
    // Needs a level from MakeLevel.
    BossStateMachine* Boss() const {
        ManagerBoss* m = level->managerBoss.Get();
        return m ? dynamic_cast<BossStateMachine*>(m->boss()) : nullptr;
    }
    // Placed enemies, all killed, the zone entered and reached.
    BossStateMachine* BringBoss(int placed) {
        // The placed count goes out before the deaths, because the arena opens when that many
        // enemies have died. All four kinds of event are handled inside RaiseEvent, so the boss
        // can be fetched without stepping a frame.
        Raise(EventCMD::EVENT_DONE_SPWAN_ENEMY, placed);
        for (int i = 0; i < placed; ++i) Raise(EventCMD::EVENT_ENEMY_DIE, i + 1);
        Raise(EventCMD::EVENT_PLAYER_ENTER_FZ, {});
        Raise(EventCMD::EVENT_PLAYER_REACHED_FZ, {});
        return Boss();
    }

    PlayerStateMachine* member = nullptr;
    MapBoss* level = nullptr;
    engine::GameObject *zone = nullptr, *portal = nullptr, *block = nullptr;
};

TEST_F(MapBossTest, TheArenaOpensWhenTheLastPlacedEnemyDies) {
    ASSERT_NE(MakeLevel(), nullptr);
    Raise(EventCMD::EVENT_DONE_SPWAN_ENEMY, 3);
    Raise(EventCMD::EVENT_ENEMY_DIE, 1);
    Raise(EventCMD::EVENT_ENEMY_DIE, 2);
    // Two of three are dead, so one enemy still keeps the arena shut.
    EXPECT_FALSE(level->isFinalFight);
    EXPECT_FALSE(zone->activeSelf());
    Raise(EventCMD::EVENT_ENEMY_DIE, 3);
    EXPECT_TRUE(level->isFinalFight);
    EXPECT_TRUE(zone->activeSelf());
    EXPECT_TRUE(portal->activeSelf());
}

TEST_F(MapBossTest, ReachingTheArenaClosesItAndBringsTheBossOutOfThePortal) {
    ASSERT_NE(MakeLevel(), nullptr);
    BossStateMachine* b = BringBoss(2);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(block->activeSelf());
    EXPECT_TRUE(b->gameObject()->activeInHierarchy());
    EXPECT_EQ(b->ID, 0);
    // Read before any frame is stepped, since the boss leaves this state within the next half
    // second.
    EXPECT_EQ(b->stateName, "BossSpawnState");
    EXPECT_EQ(b->weaponType(), WeaponType::Axe);
    EXPECT_NEAR(b->transform().position().x, 0.0f, 0.5f);
    EXPECT_NEAR(b->transform().position().y, 0.0f, 0.3f);  // on the ground, not up at the portal
    // x and z come from the portal at (0, 2, 20); only its height is dropped.
    EXPECT_NEAR(b->transform().position().z, 20.0f, 0.5f);
    StepFor(0.5f);
    EXPECT_NE(b->stateName, "BossSpawnState") << "trigger range 200: the squad is seen at once";
    Raise(EventCMD::EVENT_PLAYER_REACHED_FZ, {});
    EXPECT_EQ(Boss(), b) << "a second arrival brings no second boss";
}

TEST_F(MapBossTest, TheBossDeathWinsOnceWithOneLevelUpAndOnePrize) {
    DataUseInGame::gameData()->userLevel = 7;
    ASSERT_NE(MakeLevel(), nullptr);
    BossStateMachine* b = BringBoss(4);
    ASSERT_NE(b, nullptr);
    // The second blow lands on a boss that is already dead and must not count as another win.
    b->Hit(1e9f, nullptr, false);
    b->Hit(1e9f, nullptr, false);
    EXPECT_EQ(bossDeaths.size(), 1u);
    EXPECT_TRUE(level->isBossDead);
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 8);
    // The win is itself announced as EVENT_GAME_OVER with true, the same event that carries false
    // for a loss. The level therefore has to tell the two apart and not take its own win for a
    // defeat.
    ASSERT_EQ(gameOvers.size(), 1u);
    EXPECT_TRUE(gameOvers[0]);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_TRUE(prizes[0].isWin);
    EXPECT_FALSE(prizes[0].isBonus);
    EXPECT_FLOAT_EQ(prizes[0].percentage, 1.0f);
    // A second death report, and a loss after the win (the last member falls to a late blow).
    Raise(EventCMD::EVENT_BOSS_DIE, 0);
    // The recorders hear these raised events too, so bossDeaths and gameOvers grow here. Only the
    // level counter and the prizes show whether the level ignored them.
    Raise(EventCMD::EVENT_GAME_OVER, false);
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 8);
    EXPECT_EQ(prizes.size(), 1u);
    // The saved record has the new level, not only the one in memory.
    DataUseInGame::LoadData();
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 8);
}

TEST_F(MapBossTest, ALossReportsTheShareDoneOnceAndNoWinComesAfterIt) {
    DataUseInGame::gameData()->userLevel = 7;
    ASSERT_NE(MakeLevel(), nullptr);
    Raise(EventCMD::EVENT_DONE_SPWAN_ENEMY, 10);
    // Four of ten die, which leaves 6 alive and the boss not beaten: 0.4 * 0.7 = 0.28.
    for (int i = 0; i < 4; ++i) Raise(EventCMD::EVENT_ENEMY_DIE, i + 1);
    Raise(EventCMD::EVENT_GAME_OVER, false);
    Raise(EventCMD::EVENT_GAME_OVER, false);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_FALSE(prizes[0].isWin);
    EXPECT_NEAR(prizes[0].percentage, 0.28f, 1e-6f);
    // No boss was brought out in this test; the bare event is enough to check that a finished
    // level takes no win, so the counter stays at 7.
    Raise(EventCMD::EVENT_BOSS_DIE, 0);  // a boss killed by a shot still in flight
    EXPECT_EQ(prizes.size(), 1u);
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 7);
}

TEST_F(MapBossTest, ALossWithNothingPlacedReportsZero) {
    ASSERT_NE(MakeLevel(), nullptr);
    // With a count of 0 no death event will ever come, so the arena has to open on this event
    // itself. The loss below then has no placed enemies to divide by.
    Raise(EventCMD::EVENT_DONE_SPWAN_ENEMY, 0);
    EXPECT_TRUE(zone->activeSelf()) << "nothing to kill: the arena opens at once";
    Raise(EventCMD::EVENT_GAME_OVER, false);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_FALSE(std::isnan(prizes[0].percentage));
    EXPECT_FLOAT_EQ(prizes[0].percentage, 0.0f);
}

TEST_F(MapBossTest, TheWinHidesAndResetsTheJoystick) {
    ASSERT_NE(MakeLevel(), nullptr);
    auto* stick = engine::GameObject::Create("Joystick")->AddComponent<engine::FloatingJoystick>();
    // The squad gets its joystick only after the level's Init, so a reference taken during Init
    // would miss it.
    squad->joystick = stick;
    Step();
    // Switched on after the step, so that the stick is known to be showing before the fight,
    // whatever its own start did.
    stick->gameObject()->SetActive(true);
    BossStateMachine* b = BringBoss(1);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(stick->gameObject()->activeSelf()) << "the joystick stays for the boss fight";
    b->Hit(1e9f, nullptr, false);
    EXPECT_FALSE(stick->gameObject()->activeSelf());
}

}  // namespace
