// The shipped raids: six of the rotation and six of the raid menu, each with its two pools (the
// waiting ally of the normal levels as pickup, a letter-wearing enemy), four gates on the walkable
// arena, drop points inside it, and raids that grow harder along each list and from the rotation
// to the menu.
#include <set>
#include <string>
#include <vector>

#include "enemies/enemy_alphabet_state_machine.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/nav_mesh.h"
#include "levels_fixture.h"

namespace {
using namespace Brasswick;
using levels_test::LevelsTest;

// Checks the shipped raid prefabs themselves rather than raids built for a test. The names made
// here feed a parameterised test that instantiates each prefab, steps a frame and inspects its
// pools, gates, waves and drop points without starting the raid. A second test compares sizes
// across the two lists through Measure, which reads the loaded prefabs without instantiating them.
// A raid added to or removed from either list needs the counts of six changed in both places.
std::vector<std::string> RaidNames() {
    std::vector<std::string> names;
    for (int i = 0; i < 6; ++i) names.push_back("mapRaidNormal" + std::to_string(i));
    for (int i = 0; i < 6; ++i) names.push_back("mapRaid" + std::to_string(i));
    return names;
}

class RaidContentTest : public LevelsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(RaidContentTest, HasItsPoolsGatesAndDropsInsideTheArena) {
    engine::GameObject* object = engine::Instantiate(engine::Resources::LoadPrefab("Map/" + GetParam()));
    ASSERT_NE(object, nullptr);
    Step();
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto* map = object->GetComponent<MapRaid>();
    ASSERT_NE(map, nullptr);
    ManagerRaid* raid = map->managerRaid.Get();
    ASSERT_NE(raid, nullptr);

    // Before the start each pool holds just its template. The size is asserted first because the
    // following lines index entry 0.
    ASSERT_EQ(raid->listAllyObject.size(), 1u);
    ASSERT_TRUE(raid->listAllyObject[0]);
    EXPECT_EQ(raid->listAllyObject[0]->bodyMaterial, "Material/AllyWaiting") << "the normal levels' waiting ally";
    ASSERT_EQ(raid->listEnemyObject.size(), 1u);
    ASSERT_TRUE(raid->listEnemyObject[0]);
    EXPECT_NE(dynamic_cast<EnemyAlphabetStateMachine*>(raid->listEnemyObject[0].Get()), nullptr);
    EXPECT_FALSE(raid->listEnemyObject[0]->gameObject()->activeSelf()) << "the template waits in the pool";

    engine::Transform* gates = object->transform().Find("Gates");
    ASSERT_NE(gates, nullptr);
    EXPECT_EQ(gates->childCount(), 4);
    // The arena is taken as a square centred on the origin, with the ground's x size as its side.
    // On a ground 40 wide, a margin of 2 allows x and z from -18 to 18.
    const auto* ground = object->transform().Find("Ground")->gameObject()->GetComponent<engine::MeshFilter>();
    const float half = ground->size.x / 2;
    auto inside = [&](const engine::GameObject* g, float margin) {
        const glm::vec3 p = g->transform().position();
        return std::abs(p.x) <= half - margin && std::abs(p.z) <= half - margin;
    };
    // Collects the distinct gates the turns use. Each one must be a child of Gates, which has
    // exactly four, so a final size of 4 means none is left out.
    std::set<const engine::GameObject*> used;
    for (const EnemyRaidWave& w : raid->listEnemyRaidWave)
        for (const EnemySpawnTurn& t : w.listEnemySpawnTurn) {
            ASSERT_TRUE(t.spawnPosition);
            EXPECT_EQ(t.spawnPosition->transform().parent(), gates);
            used.insert(t.spawnPosition.Get());
            for (const EnemyData& e : t.listEnemyData) {
                // Compared as numbers, so this relies on the letter bodies lying together in the
                // enum from A to Z.
                EXPECT_GE(static_cast<int>(e.bodyType), static_cast<int>(BodyType::A));
                EXPECT_LE(static_cast<int>(e.bodyType), static_cast<int>(BodyType::Z));
                EXPECT_NE(e.weaponType, WeaponType::Revolver) << "a revolver holder could never shoot";
            }
        }
    EXPECT_EQ(used.size(), 4u) << "the waves come through every gate";
    ASSERT_FALSE(raid->listAllySpawnData.empty());
    for (const AllySpawnData& d : raid->listAllySpawnData) {
        ASSERT_FALSE(d.allySpawnPos.empty());
        for (const auto& p : d.allySpawnPos) {
            ASSERT_TRUE(p);
            EXPECT_TRUE(inside(p.Get(), 2.0f));
            engine::NavMeshHit hit;
            // The drop point may lie up to 0.5 from the walkable mesh; one further away could
            // leave a pickup out of the squad's reach.
            EXPECT_TRUE(engine::NavMesh::SamplePosition(p->transform().position(), 0.5f, hit)) << "off the walkable mesh";
        }
    }
    EXPECT_FALSE(raid->listSkillPopUpData.empty());
}

// Uses the prefab name as the test name, which works because the names hold only letters and
// digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Shipped, RaidContentTest, ::testing::ValuesIn(RaidNames()),
                         [](const auto& info) { return info.param; });

struct RaidMeasure {
    int enemies = 0, waves = 0;
};
RaidMeasure Measure(const std::string& name) {
    RaidMeasure m;
    engine::GameObject* t = engine::Resources::LoadPrefab("Map/" + name);
    const MapData* map = t ? t->GetComponent<MapData>() : nullptr;
    // A raid that cannot be loaded or has no manager measures 0 enemies and 0 waves instead of
    // crashing the comparison.
    if (!map || !map->managerRaid) return m;
    m.enemies = map->managerRaid->TotalEnemies();
    m.waves = static_cast<int>(map->managerRaid->listEnemyRaidWave.size());
    return m;
}

TEST_F(LevelsTest, RaidsGrowHarderAlongEachListAndTheMenuOnesAreHarder) {
    for (const char* list : {"mapRaidNormal", "mapRaid"}) {
        RaidMeasure last = Measure(std::string(list) + "0");
        for (int i = 1; i < 6; ++i) {
            const RaidMeasure m = Measure(std::string(list) + std::to_string(i));
            // Neighbours may be equal, but the check after the loop wants the last raid strictly
            // larger than the first: 20, 20, 25 would pass and 20, 20, 20 would not.
            EXPECT_GE(m.enemies, last.enemies) << list << i;
            EXPECT_GE(m.waves, last.waves) << list << i;
            last = m;
        }
        EXPECT_GT(last.enemies, Measure(std::string(list) + "0").enemies) << list;
    }
    // Compares raids of the same index only; a late rotation raid may still be larger than an
    // early menu one.
    for (int i = 0; i < 6; ++i)
        EXPECT_GT(Measure("mapRaid" + std::to_string(i)).enemies, Measure("mapRaidNormal" + std::to_string(i)).enemies) << i;
}

}  // namespace
