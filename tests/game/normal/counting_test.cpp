// Counting the placed enemies: the fighting zone and the portal open with the last placed death,
// not before, and deaths after that count against the final fight.
#include "normal_fixture.h"

namespace {
using namespace Brasswick;
using normal_test::NormalLevelTest;

// The report sets both counts to 12. KillPlaced(5) then raises deaths for ids 1 to 5, so the
// current count falls to 12 - 5 = 7 while numberOfEnemy keeps the total.
TEST_F(NormalLevelTest, PlacedEnemiesAreCountedFromTheSpawnersReport) {
    ASSERT_NE(MakeLevel({3}), nullptr);
    PlaceEnemies(12);
    EXPECT_EQ(level->numberOfEnemy, 12);
    EXPECT_EQ(level->currentNumberOfEnemy, 12);
    KillPlaced(5);
    EXPECT_EQ(level->numberOfEnemy, 12);
    EXPECT_EQ(level->currentNumberOfEnemy, 7);
    EXPECT_FALSE(level->isFinalFight);
}

TEST_F(NormalLevelTest, TheZoneAndPortalOpenWithTheLastPlacedDeathOnly) {
    ASSERT_NE(MakeLevel({3}), nullptr);
    PlaceEnemies(12);
    // Eleven of twelve is the edge case: with one placed enemy left, the zone and the portal must
    // both stay hidden.
    KillPlaced(11);
    EXPECT_FALSE(level->isFinalFight);
    EXPECT_FALSE(level->FightingZone->activeSelf());
    EXPECT_FALSE(level->Portal->activeSelf());
    KillPlaced(1);
    EXPECT_TRUE(level->isFinalFight);
    EXPECT_TRUE(level->FightingZone->activeSelf());
    EXPECT_TRUE(level->Portal->activeSelf());
    EXPECT_EQ(level->currentNumberOfEnemy, 0);
}

TEST_F(NormalLevelTest, DeathsAfterTheZoneOpensCountAgainstTheFinalFight) {
    ASSERT_NE(MakeLevel({3, 4}), nullptr);
    StartFinalFight(12);
    ASSERT_TRUE(level->spawnDone);
    EXPECT_EQ(level->numberOfFinalEnemy, 7);
    // Die() raises the same EVENT_ENEMY_DIE as a placed death. It must take the final count from 3
    // + 4 = 7 to 6 and not push the placed count to -1.
    ActiveWaveEnemies().front()->Die();
    EXPECT_EQ(level->currentNumberOfEnemy, 0) << "placed count stays at zero";
    EXPECT_EQ(level->currentNumberOfFinalEnemy, 6);
}

TEST_F(NormalLevelTest, ALevelWithNoPlacedEnemiesOpensItsZoneAtOnce) {
    ASSERT_NE(MakeLevel({3}), nullptr);
    // No death will follow a report of zero, so the report itself has to open the zone.
    PlaceEnemies(0);
    EXPECT_TRUE(level->isFinalFight);
    EXPECT_TRUE(level->FightingZone->activeSelf());
    EXPECT_TRUE(level->Portal->activeSelf());
}

TEST_F(NormalLevelTest, ListensFromCreationAndStopsWhenDestroyed) {
    ASSERT_NE(MakeLevel({3}), nullptr);
    // The id is copied while the level still exists, because the search after Destroy can no
    // longer read it through the pointer.
    const engine::ObjectId levelId = level->id();
    for (EventCMD cmd : {EventCMD::EVENT_DONE_SPWAN_ENEMY, EventCMD::EVENT_ENEMY_DIE, EventCMD::EVENT_PLAYER_ENTER_FZ,
                         EventCMD::EVENT_PLAYER_REACHED_FZ, EventCMD::EVENT_FINAL_FIGHT_SPAWN,
                         EventCMD::EVENT_GAME_START, EventCMD::EVENT_GAME_OVER}) {
        bool found = false;
        for (const MyEvent& e : ManagerEvent::listEvent())
            if (e.CMD == cmd && e.hasOwner && e.key.owner == levelId) found = true;
        EXPECT_TRUE(found) << "command " << static_cast<int>(cmd);
    }
    engine::Destroy(level->gameObject());
    Step();
    // PlaceEnemies and KillPlaced below only use the bus, so they work without a level;
    // finalFight() would not.
    level = nullptr;
    bool left = false;
    for (const MyEvent& e : ManagerEvent::listEvent())
        if (e.hasOwner && e.key.owner == levelId) left = true;
    EXPECT_FALSE(left);
    PlaceEnemies(1);
    KillPlaced(1);  // nobody listens any more: nothing to crash on
}

}  // namespace
