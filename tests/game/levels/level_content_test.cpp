// The shipped level objects: each builds cleanly, carries its kind and every part its kind plays
// with, is walkable from the squad's spawn to where the level leads, and later levels are harder.
#include <set>

#include "combat/fighting_zone.h"
#include "data/game_data_defaults.h"
#include "engine/core/prefab.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/json/json.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "levels_fixture.h"

namespace {
using namespace Brasswick;
using levels_test::LevelsTest;

// The normal maps in playing order. map0 is put in front by hand because it is level 1's map and
// stands in no list. The growth test compares neighbours, so the order matters here and not just
// the names.
std::vector<std::string> RotationOrder() {
    std::vector<std::string> names{"map0"};
    for (const std::string& n : GameDataDefaults::AlphabetMaps()) names.push_back(n);
    return names;
}

// Every name that should have a level object, repeats included. The raids of the menu are not
// taken from the default lists, so mapRaid0 to mapRaid5 are added by number.
std::vector<std::string> AllLevelNames() {
    std::vector<std::string> names = RotationOrder();
    for (auto list : {GameDataDefaults::BonusMaps(), GameDataDefaults::BossMaps(), GameDataDefaults::RaidMaps()})
        names.insert(names.end(), list.begin(), list.end());
    for (int i = 0; i < 6; ++i) names.push_back("mapRaid" + std::to_string(i));
    return names;
}

// Searching backwards from position 0 can only match at the start of the name, so this is a prefix
// test. mapRaidNormal2 also begins with mapRaid and gives MapRaid; map7 matches no prefix and
// falls through to MapNormal.
std::string ExpectedKind(const std::string& name) {
    if (name.rfind("mapGold", 0) == 0) return "MapBonus";
    if (name.rfind("mapBoss", 0) == 0) return "MapBoss";
    if (name.rfind("mapRaid", 0) == 0) return "MapRaid";
    return "MapNormal";
}

class LevelObjectTest : public LevelsTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The level built in the scene with its walkable mesh made.
    MapData* Build() {
        // Null comes back both when the prefab is missing and when its root carries no MapData, so
        // callers check the result before using it. The frame in between lets the new object start
        // up before any path is asked for.
        engine::GameObject* level = engine::Instantiate(engine::Resources::LoadPrefab("Map/" + GetParam()));
        if (!level) return nullptr;
        Step();
        return level->GetComponent<MapData>();
    }
    void ExpectReachable(glm::vec3 from, engine::GameObject* goal, const std::string& what) {
        // A fatal check inside a helper leaves only the helper; the calling test goes on with its
        // next part.
        ASSERT_NE(goal, nullptr) << what;
        engine::NavMeshPath path;
        glm::vec3 to = goal->transform().position();
        // The goal is brought down to ground height, so a marker or pile that floats above the
        // floor is judged by where it stands and not by how high it hangs.
        to.y = 0;
        EXPECT_TRUE(engine::NavMesh::CalculatePath(from, to, path)) << GetParam() << ": " << what;
        // Checked besides the return value, so a path that ends short of the goal does not count
        // as reaching it.
        EXPECT_EQ(path.status, engine::NavMeshPathStatus::Complete) << GetParam() << ": " << what;
    }
    void ExpectOnMesh(engine::GameObject* point, const std::string& what) {
        ASSERT_NE(point, nullptr) << what;
        engine::NavMeshHit hit;
        // Takes the point at its own height, unlike ExpectReachable, and accepts walkable ground
        // within 0.8 units of it.
        EXPECT_TRUE(engine::NavMesh::SamplePosition(point->transform().position(), 0.8f, hit))
            << GetParam() << ": " << what << " off the walkable mesh";
    }
};

TEST_P(LevelObjectTest, CarriesItsKindGroundAndSpawn) {
    MapData* map = Build();
    ASSERT_NE(map, nullptr) << GetParam();
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << GetParam() << ": " << errors.front();
    EXPECT_EQ(map->typeName(), ExpectedKind(GetParam()));

    std::vector<engine::NavMeshSurface*> surfaces;
    map->gameObject()->GetComponentsInChildren(surfaces, true);
    // Exactly one surface is required, which is why the checks below may take surfaces[0] as the
    // level's ground.
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_TRUE(surfaces[0]->built());
    auto* renderer = surfaces[0]->gameObject()->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_NE(renderer->sharedMaterial(), nullptr);
    const engine::Json* material = engine::Resources::LoadJson(renderer->materialPath).get();
    ASSERT_NE(material, nullptr);
    EXPECT_TRUE(material->contains("BaseColor")) << renderer->materialPath;

    ASSERT_NE(map->TeamSpawnPosition.Get(), nullptr);
    ExpectOnMesh(map->TeamSpawnPosition.Get(), "TeamSpawnPosition");
}

TEST_P(LevelObjectTest, HasThePartsOfItsKindAndTheyCanBeReached) {
    MapData* map = Build();
    ASSERT_NE(map, nullptr);
    const glm::vec3 spawn = map->TeamSpawnPosition->transform().position();
    const std::string kind = ExpectedKind(GetParam());

    // Normal and boss levels share the enemy groups, the fighting zone and the portal; what sets
    // them apart is checked in the two blocks that follow.
    if (kind == "MapNormal" || kind == "MapBoss") {
        ManagerEnemyMob* groups = map->managerEnemyMob.Get();
        ASSERT_NE(groups, nullptr);
        ASSERT_FALSE(groups->listEnemyMobData.empty());
        for (const EnemyMobData& g : groups->listEnemyMobData) EXPECT_FALSE(g.enemyData.empty());
        // Spawn points are consumed in order across all groups: one for every enemy.
        ASSERT_GE(static_cast<int>(groups->listEnemyPosition.size()), groups->TotalEnemies());
        for (size_t i = 0; i < groups->listEnemyPosition.size(); ++i) {
            ExpectOnMesh(groups->listEnemyPosition[i].Get(), "enemy spawn " + std::to_string(i));
            ExpectReachable(spawn, groups->listEnemyPosition[i].Get(), "enemy spawn " + std::to_string(i));
        }
        ASSERT_NE(map->FightingZone.Get(), nullptr);
        EXPECT_NE(map->FightingZone->GetComponent<FightingZone>(), nullptr);
        auto* trigger = map->FightingZone->GetComponent<engine::Collider>();
        ASSERT_NE(trigger, nullptr);
        // A trigger reports who enters it; a solid collider would stand in the way instead.
        EXPECT_TRUE(trigger->isTrigger);
        ExpectReachable(spawn, map->FightingZone.Get(), "fighting zone");
        ASSERT_NE(map->Portal.Get(), nullptr);
        ExpectReachable(spawn, map->Portal.Get(), "portal");
    }
    if (kind == "MapNormal") {
        ManagerFinalFight* finalFight = map->managerFinalFight.Get();
        ASSERT_NE(finalFight, nullptr);
        EXPECT_GT(finalFight->TotalEnemies(), 0);
        EXPECT_GT(finalFight->timeBetweenWave, 0.0f);
        // The final fight must head for the very object the map names as its fighting zone, not
        // for another one at the same place.
        EXPECT_EQ(finalFight->destination.Get(), map->FightingZone.Get());
        ASSERT_NE(map->managerAllyMob.Get(), nullptr);
        ASSERT_FALSE(map->managerAllyMob->listAllyMobData.empty());
        for (auto& ally : map->managerAllyMob->listAllyMobData) ExpectReachable(spawn, ally.Get(), "ally");
        // A boss manager on a normal level would also change how the squad is set up: the loading
        // test expects the squad to be free to move from the start wherever there is one.
        EXPECT_EQ(map->managerBoss.Get(), nullptr);
    }
    if (kind == "MapBoss") {
        ASSERT_NE(map->managerBoss.Get(), nullptr);
        ASSERT_NE(map->managerBoss->blockEntrance.Get(), nullptr);
        EXPECT_FALSE(map->managerBoss->blockEntrance->activeSelf());  // shown when the boss is out
        EXPECT_NE(map->managerBoss->bossType, BossType::NONE);
    }
    if (kind == "MapBonus") {
        ManagerPile* piles = map->managerPile.Get();
        ASSERT_NE(piles, nullptr);
        ASSERT_FALSE(piles->listPileData.empty());
        EXPECT_GT(piles->plateBaseHp, 0.0f);
        for (const PileData& p : piles->listPileData) {
            // A pile with no levels or no height would leave nothing to break, so zero is refused
            // for both.
            EXPECT_GT(p.numberOfLevel, 0);
            EXPECT_GT(p.yScale, 0.0f);
            ExpectReachable(spawn, p.pileTransform.Get(), "pile");
        }
        EXPECT_EQ(map->managerEnemyMob.Get(), nullptr);
    }
    if (kind == "MapRaid") {
        ManagerRaid* raid = map->managerRaid.Get();
        ASSERT_NE(raid, nullptr);
        ASSERT_FALSE(raid->listEnemyRaidWave.empty());
        for (const EnemyRaidWave& w : raid->listEnemyRaidWave) {
            ASSERT_FALSE(w.listEnemySpawnTurn.empty());
            // Starts below zero so that a first turn at 0 s passes, and starts again for each wave
            // because the times are compared only within one wave. Times 0, 2, 2, 5 are fine,
            // since turns may share a moment; 0, 3, 2 fails.
            float last = -1;
            for (const EnemySpawnTurn& t : w.listEnemySpawnTurn) {
                EXPECT_FALSE(t.listEnemyData.empty());
                EXPECT_GE(t.timeToSpawn, last);  // turns come in time order
                last = t.timeToSpawn;
                ExpectReachable(spawn, t.spawnPosition.Get(), "raid spawn");
            }
        }
        // Ally drops and skill pop-ups are optional, so an empty list passes. Where there is one,
        // its kill count must be above zero, or it would be due before the first kill.
        for (const AllySpawnData& a : raid->listAllySpawnData) {
            EXPECT_GT(a.numEnemyNeedToKill, 0);
            for (auto& p : a.allySpawnPos) ExpectReachable(spawn, p.Get(), "ally drop");
        }
        for (const SkillPopUpData& s : raid->listSkillPopUpData) EXPECT_GT(s.numEnemyNeedToKill, 0);
    }
}

// The map name becomes the test's name, so GoogleTest needs it to be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shipped, LevelObjectTest, ::testing::ValuesIn(AllLevelNames()),
                         [](const auto& info) { return info.param; });

TEST_F(LevelsTest, EveryMapTheRecordNamesShipsAndNoneIsLeftOver) {
    const std::vector<std::string> names = AllLevelNames();
    // Counts every entry, because the set built below would fold a name listed twice into one.
    EXPECT_EQ(names.size(), 34u);
    for (const std::string& n : names) EXPECT_TRUE(engine::Resources::Exists("Map/" + n)) << n;
    std::set<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(BRASSWICK_TEST_CONTENT_DIR) / "Map"))
        files.insert(e.path().stem().string());
    // Comparing whole sets works in both directions: a named map without a file fails, and so does
    // a file that no list names.
    EXPECT_EQ(files, std::set<std::string>(names.begin(), names.end()));
}

struct LevelMeasure {
    int enemies = 0;
    float length = 0;
    int pistols = 0;  // among the placed enemies
    int placed = 0;
    std::string obstacles;
};

// Reads the prefab itself without putting it in the scene. Only for normal maps, since it uses the
// enemy groups and the final fight without a null check. A missing prefab gives zeros, which fall
// below any populated level before it.
LevelMeasure Measure(const std::string& name) {
    LevelMeasure m;
    engine::GameObject* t = engine::Resources::LoadPrefab("Map/" + name);
    if (!t) return m;
    const MapData* map = t->GetComponent<MapData>();
    for (const EnemyMobData& g : map->managerEnemyMob->listEnemyMobData)
        for (const EnemyData& e : g.enemyData) m.pistols += e.weaponType == WeaponType::Pistol;
    m.placed = map->managerEnemyMob->TotalEnemies();
    // The final fight's waves count towards the total but not towards placed, so the pistol share
    // is taken from the enemies standing on the map only.
    m.enemies = map->managerEnemyMob->TotalEnemies() + map->managerFinalFight->TotalEnemies();
    m.length = t->transform().Find("Ground")->gameObject()->GetComponent<engine::MeshFilter>()->size.z;
    const engine::Json doc = engine::SerializeObject(*t->transform().Find("Obstacles")->gameObject());
    // The text of the serialized children stands for the layout: two maps are alike only if all
    // their obstacles serialize the same. Maps without obstacles all give an empty text and would
    // count as alike.
    m.obstacles = doc.contains("children") ? doc["children"].dump() : "";
    return m;
}

TEST_F(LevelsTest, NormalLevelsGrowLongerAndBusierAlongTheRotation) {
    std::vector<LevelMeasure> measures;
    for (const std::string& n : RotationOrder()) measures.push_back(Measure(n));
    for (size_t i = 1; i < measures.size(); ++i) {
        // A level may equal the one before it but not fall behind it; the overall growth is
        // demanded separately, after the loop.
        EXPECT_GE(measures[i].enemies, measures[i - 1].enemies) << RotationOrder()[i];
        EXPECT_GE(measures[i].length, measures[i - 1].length) << RotationOrder()[i];
    }
    EXPECT_GE(measures.back().enemies, 3 * measures.front().enemies);
    // Early enemies carry pistols; late ones mostly better guns.
    EXPECT_EQ(measures.front().pistols, measures.front().placed);
    // Integer division rounds the limit down: with 30 enemies placed it is 7, so at most 6 may
    // carry pistols.
    EXPECT_LT(measures.back().pistols, measures.back().placed / 4);
    std::set<std::string> layouts;
    for (const LevelMeasure& m : measures) layouts.insert(m.obstacles);
    EXPECT_EQ(layouts.size(), measures.size());  // no two paths are laid out alike
}

TEST_F(LevelsTest, RaidsFromTheMenuAreHarderThanTheirRotationTwins) {
    for (int i = 0; i < 6; ++i) {
        auto total = [](const std::string& name) {
            return engine::Resources::LoadPrefab("Map/" + name)->GetComponent<MapData>()->managerRaid->TotalEnemies();
        };
        // Strictly more enemies than the twin of the same number, whereas the rotation raids among
        // themselves may stay level from one to the next.
        EXPECT_GT(total("mapRaid" + std::to_string(i)), total("mapRaidNormal" + std::to_string(i))) << i;
        // Raid 0 has no predecessor to compare with.
        if (i > 0) {
            EXPECT_GE(total("mapRaidNormal" + std::to_string(i)), total("mapRaidNormal" + std::to_string(i - 1)));
        }
    }
}

}  // namespace
