// The shipped boss levels: each brings a boss of its own kind, wired to its markers and contact
// blow, behind an entrance that starts open.
#include "boss/boss_state_machine.h"
#include "boss_fixture.h"
#include "levels/map_boss.h"

namespace {
using namespace Brasswick;
using boss_test::BossTest;

// Loads each shipped boss level, instantiates it and follows its references from the map to the
// manager to the single boss in the list. The ASSERT checks stand before the lines that read
// through each pointer, so a missing link ends the test there instead of crashing it. The boss
// types are gathered over the loop and compared together once all the levels have been seen.
TEST_F(BossTest, EachBossLevelBringsItsOwnWiredBoss) {
    EmptyScene();
    std::vector<BossType> seen;
    for (const char* name : {"Map/mapBoss0", "Map/mapBoss1", "Map/mapBoss2"}) {
        SCOPED_TRACE(name);
        engine::GameObject* doc = engine::Resources::LoadPrefab(name);
        ASSERT_NE(doc, nullptr);
        engine::GameObject* level = engine::Instantiate(doc);
        auto* map = level->GetComponent<MapBoss>();
        ASSERT_NE(map, nullptr);
        ManagerBoss* manager = map->managerBoss.Get();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->blockEntrance);
        EXPECT_FALSE(manager->blockEntrance->activeSelf());
        ASSERT_EQ(manager->listBoss.size(), 1u);
        auto* boss = dynamic_cast<BossStateMachine*>(manager->listBoss[0].Get());
        ASSERT_NE(boss, nullptr);
        EXPECT_FALSE(boss->gameObject()->activeSelf()) << "the boss waits for the squad";
        EXPECT_EQ(boss->type, manager->bossType);
        EXPECT_TRUE(boss->chargeZone && boss->limitZone && boss->fillZone);
        ASSERT_TRUE(boss->selfDamage && boss->selfDamage->col);
        EXPECT_TRUE(boss->selfDamage->col->isTrigger);
        EXPECT_GT(boss->damageRange, 0.0f);
        EXPECT_GT(boss->BaseHp, 0.0f);
        seen.push_back(boss->type);
        engine::Destroy(level);
    }
    // Sorting makes the check independent of which level holds which boss. Two levels with the
    // same kind would leave a duplicate and fail it.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<BossType>{BossType::Blue, BossType::Green, BossType::Orange}));
}

}  // namespace
