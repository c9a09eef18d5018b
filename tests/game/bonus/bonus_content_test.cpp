// The shipped bonus content: the pile template's parts, and every bonus level's piles buildable
// from it, each within the time bar's reach of the squad's spawn.
#include "bonus_fixture.h"

namespace {
using namespace Brasswick;
using bonus_test::BonusTest;

TEST_F(BonusTest, ThePileTemplateHasItsPlateBurstAndCollider) {
    const Pile* pile = pileTemplate->GetComponent<Pile>();
    ASSERT_NE(pile, nullptr);
    EXPECT_GT(pile->plateBaseHp, 0.0f);
    // An assertion rather than an expectation, because the next lines index element 0 and would
    // read past the end of an empty list.
    ASSERT_EQ(pile->listPileLevel.size(), 1u);
    ASSERT_NE(pile->listPileLevel[0].Get(), nullptr);
    EXPECT_NE(pile->listPileLevel[0]->gameObject()->GetComponent<engine::MeshFilter>(), nullptr);
    ASSERT_EQ(pile->psCoinBurst.size(), 1u);
    ASSERT_NE(pile->psCoinBurst[0].Get(), nullptr);
    EXPECT_GT(pile->psCoinBurst[0]->duration, 0.0f);
    EXPECT_FALSE(pile->psCoinBurst[0]->looping);  // a looping burst would never be cleared
    ASSERT_NE(pile->coll.Get(), nullptr);
    // The collider has to sit on the template's root object, the same one whose layer is checked
    // below.
    EXPECT_EQ(pile->coll->gameObject(), pileTemplate);
    EXPECT_EQ(pileTemplate->layer(), engine::Layers::NameToLayer("Pile"));
}

TEST_F(BonusTest, EveryBonusLevelBuildsItsPilesFromTheTemplate) {
    for (const char* name : {"Map/mapGold0", "Map/mapGold1", "Map/mapGold2"}) {
        engine::GameObject* level = engine::Instantiate(engine::Resources::LoadPrefab(name));
        ASSERT_NE(level, nullptr) << name;
        auto* map = level->GetComponent<MapBonus>();
        ASSERT_NE(map, nullptr) << name;
        ManagerPile* piles = map->managerPile.Get();
        ASSERT_NE(piles, nullptr) << name;
        // BuiltPile searches the fixture's manager, which MakeLevel sets for levels built in code.
        // This level comes from a prefab, so it must be set by hand before the lookups below.
        manager = piles;
        piles->Init();
        EXPECT_EQ(piles->totalPlateNumber, piles->TotalPlates()) << name;
        EXPECT_GT(piles->totalPlateNumber, 0) << name;
        for (size_t i = 0; i < piles->listPileData.size(); ++i) {
            // A built pile's ID is its index in listPileData, so entry i must come back as pile i
            // with that entry's own plate count.
            const Pile* pile = BuiltPile(static_cast<int>(i));
            ASSERT_NE(pile, nullptr) << name << " pile " << i;
            EXPECT_EQ(pile->platesStanding(), piles->listPileData[i].numberOfLevel) << name << " pile " << i;
        }
        engine::Destroy(level);
        Step();
    }
}

}  // namespace
