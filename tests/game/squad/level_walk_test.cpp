// A real level document: the squad walks its path under the stick and picks up the waiting ally.
#include <gtest/gtest.h>

#include "combat/ally.h"
#include "combat/ally_mob.h"
#include "combat/ally_mob_layout.h"
#include "engine/input/keys.h"
#include "levels/map_data.h"
#include "squad_fixture.h"

namespace {

using namespace Brasswick;

class LevelWalkTest : public squad_test::SquadTest {
protected:
    // Only CoreGame goes into the scene. Level and squad are added later by the tests, so each
    // test controls the order in which they start.
    void BuildScene(engine::Scene& scene) override {
        engine::GameObject::Create("CoreGame", &scene)->AddComponent<CoreGame>();
    }
    // The order matters: the scene loads and runs a frame so CoreGame is up, then the level is
    // instantiated and gets its own frame before anyone uses it. A missing level document gives
    // null, which the tests must check.
    MapData* LoadLevel(const char* path) {
        engine::SceneManager::LoadScene(squad_test::kScene);
        Step();
        engine::GameObject* tmpl = engine::Resources::LoadPrefab(path);
        if (!tmpl) return nullptr;
        engine::GameObject* level = engine::Instantiate(tmpl);
        Step();
        return level ? level->GetComponent<MapData>() : nullptr;
    }
    std::vector<Ally*> VisibleAllies(ManagerAllyMob& manager) {
        std::vector<Ally*> all, shown;
        // Passing false leaves out inactive objects, so an ally that has been picked up and
        // switched off is no longer counted.
        manager.gameObject()->GetComponentsInChildren<Ally>(all, false);
        return all;
    }
};

TEST_F(LevelWalkTest, SquadWalksThePathAndPicksUpTheWaitingAlly) {
    // Three rank 2 members and a rank 1 centre: the rank 1 ally picked up on the way triggers no
    // merge, so the list simply grows from 3 to 4.
    SaveSquad({1, 2, 2, 2});
    MapData* map = LoadLevel("Map/map1");
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(engine::NavMesh::IsLoaded());
    ASSERT_TRUE(map->TeamSpawnPosition);
    ASSERT_TRUE(map->managerAllyMob);

    squad = engine::Instantiate(engine::Resources::LoadPrefab("Units/Squad"))->GetComponent<MobController>();
    // Key presses reach the squad only through its joystick, so one is attached before any key is
    // fed.
    squad->joystick = engine::GameObject::Create("Stick")->AddComponent<engine::FloatingJoystick>();
    Step();
    // There is no level manager in this scene, so the test itself hands the spawn point to the
    // squad.
    squad->Init(map->TeamSpawnPosition->transform(), false);
    ASSERT_EQ(LayOutAllyMobs(*map->managerAllyMob), 1);
    std::vector<Ally*> allies = VisibleAllies(*map->managerAllyMob);
    ASSERT_EQ(allies.size(), 1u);
    const glm::vec3 marker = map->managerAllyMob->listAllyMobData[0]->transform().position();
    EXPECT_LT(glm::length(allies[0]->transform().position() - marker), 1e-4f);

    // The counter is registered before the walk and read through the pointer afterwards, so a
    // second pickup of the same ally would show as 2.
    int* added = Count(EventCMD::EVENT_ADD_ALLY);
    const glm::vec3 start = squad->transform().position();
    // The key is held for 1.5 seconds of frames and then released, with as long again for the
    // squad to stop and close up before positions are checked.
    engine::Input::FeedKey(engine::Key::W, true);
    Step(90);
    engine::Input::FeedKey(engine::Key::W, false);
    Step(90);

    EXPECT_GT(squad->transform().position().z - start.z, 8.0f) << "the squad walked up the path";
    EXPECT_EQ(*added, 1);
    // The waiting ally is switched off and a squad member takes its place, so the old pointer can
    // still be read here.
    EXPECT_FALSE(allies[0]->gameObject()->activeInHierarchy());
    ASSERT_EQ(squad->listCharacter.size(), 4u);
    EXPECT_EQ(squad->listCharacter.back()->bindToSpecialistId, -2);
    EXPECT_EQ(squad->listCharacter.back()->PlayerLevel, 1);

    // Standing still, everyone is on the mesh at its ring slot around the anchor.
    const glm::vec3 anchor = squad->transform().position();
    EXPECT_LT(glm::length(squad->center()->transform().position() - anchor), 0.6f);
    for (size_t i = 0; i < squad->listCharacter.size(); ++i) {
        PlayerStateMachine* m = squad->listCharacter[i].Get();
        EXPECT_NEAR(m->distance, squad->spaceBetweenCircle, 1e-3f) << i;
        // direction is normalised and scaled by distance, so only its heading counts and its
        // stored length does not matter.
        const glm::vec3 slot = anchor - glm::normalize(m->direction) * m->distance;
        const glm::vec3 at = m->transform().position();
        EXPECT_LT(glm::length(glm::vec2(at.x - slot.x, at.z - slot.z)), 0.6f) << "member " << i;
        engine::NavMeshHit hit;
        // Asks for mesh within 0.3 of the member, which catches one pushed off the walkable ground
        // while still near its slot.
        EXPECT_TRUE(engine::NavMesh::SamplePosition(at, 0.3f, hit)) << "member " << i;
    }
}

// The list ends up with the map's own marker, an extra one and an empty handle, so two groups are
// expected and the empty entry must be logged, not dereferenced.
TEST_F(LevelWalkTest, LayoutSkipsMarkersThatAreGoneAndReusesItsGroups) {
    MapData* map = LoadLevel("Map/map1");
    ASSERT_NE(map, nullptr);
    ManagerAllyMob& manager = *map->managerAllyMob;
    engine::GameObject* extra = engine::GameObject::Create("Extra");
    extra->transform().SetPosition({-2, 0, 20});
    manager.listAllyMobData.emplace_back(extra);
    manager.listAllyMobData.emplace_back(nullptr);
    EXPECT_EQ(LayOutAllyMobs(manager), 2);
    EXPECT_TRUE(LoggedError("gone"));
    std::vector<AllyMob*> groups;
    manager.gameObject()->GetComponentsInChildren<AllyMob>(groups, true);
    // The number of groups is remembered instead of being fixed in the test, and inactive ones are
    // counted too, so spare groups do not upset the comparison.
    const size_t made = groups.size();
    EXPECT_EQ(LayOutAllyMobs(manager), 2);
    // Cleared so that entries from the first search cannot be counted again.
    groups.clear();
    manager.gameObject()->GetComponentsInChildren<AllyMob>(groups, true);
    EXPECT_EQ(groups.size(), made) << "a second layout makes no new groups";
    EXPECT_EQ(VisibleAllies(manager).size(), 2u);
}

}  // namespace
