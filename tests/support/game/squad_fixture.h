/*
 * Builds a small scene in code and puts a squad from the shipped template on it, driven by the
 * player record. SetUp loads the record and registers the scene builder, SaveSquad replaces the
 * squad in the record, and MakeSquad loads the scene, creates the squad and initialises it. The
 * remaining helpers read the members back or count events.
 */
#pragma once
// A squad on flat walkable ground: every component registered, physics, navigation, animation and
// input installed, the frame driver present (member timers), and the squad built from the shipped
// template "Units/Squad". A test writes the saved record first, then calls MakeSquad.
#include <string>
#include <vector>

#include "app/game_entry.h"
#include "combat/mob_controller.h"
#include "combat/player_state_machine.h"
#include "core/core_game.h"
#include "core/manager_event.h"
#include "core/manager_game.h"
#include "data_fixture.h"
#include "engine/anim/register.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/prefab.h"
#include "engine/core/scene.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/input/input.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/register.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/ui/register.h"

namespace squad_test {

inline const char* kScene = "SquadTestScene";

class SquadTest : public data_test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Brasswick::RegisterGameComponents();  // once per type; later calls change nothing
        engine::InstallNav(engine());
        engine::InstallPhysics(engine());
        engine::InstallAnim(engine());
        engine::InstallInput(engine());
        Brasswick::DataUseInGame::LoadData();
        // Runs only when the scene is loaded, and calls the virtual BuildScene, so a derived test
        // can supply its own ground.
        engine::SceneManager::RegisterBuilder(kScene, [this](engine::Scene& scene) { BuildScene(scene); });
    }
    void TearDown() override {
        engine::Input::Reset();
        DataTest::TearDown();
    }

    virtual void BuildScene(engine::Scene& scene) {
        engine::GameObject::Create("CoreGame", &scene)->AddComponent<Brasswick::CoreGame>();
        auto* ground = engine::GameObject::Create("Ground", &scene);
        ground->SetLayer(engine::Layers::NameToLayer("Ground"));
        // Half of the 0.5 height is 0.25, so the top face lies at y = 0, the height of MakeSquad's
        // default spawn point.
        ground->transform().SetPosition({0, -0.25f, 0});
        auto* filter = ground->AddComponent<engine::MeshFilter>();
        filter->primitive = "box";
        filter->size = {60, 0.5f, 60};
        // Same size as the mesh box, so the visible ground and the physical ground coincide;
        // change both together.
        ground->AddComponent<engine::BoxCollider>()->size = {60, 0.5f, 60};
        ground->AddComponent<engine::NavMeshSurface>();
    }

    // Saved squad ranks (the first is the centre's) and the scene loaded.
    void SaveSquad(const std::vector<int>& ranks) {
        auto& list = Brasswick::DataUseInGame::gameData()->listCharacterData;
        // Drops the members already in the record, so the squad has exactly the given ranks, in
        // order.
        list.clear();
        for (int r : ranks) list.push_back(Brasswick::CharacterData{r});
        Brasswick::DataUseInGame::SaveData();
    }
    Brasswick::MobController* MakeSquad(glm::vec3 spawn = {0, 0, 0}) {
        engine::SceneManager::LoadScene(kScene);
        // Lets the requested scene load take effect before the squad is created, so the squad
        // isn't made in the outgoing scene.
        Step();
        auto* tmpl = engine::Resources::LoadPrefab("Units/Squad");
        // EXPECT only records the failure, and ASSERT can't be used in a function that returns a
        // value, so the null check below does the early exit.
        EXPECT_NE(tmpl, nullptr);
        if (!tmpl) return nullptr;
        squad = engine::Instantiate(tmpl)->GetComponent<Brasswick::MobController>();
        // Gives the new components a frame before Init, and the step after Init gives its results
        // a frame before the test looks.
        Step();
        squad->Init(spawn, false);
        Step();
        return squad;
    }
    std::vector<int> MemberRanks() const {
        std::vector<int> r;
        // An empty handle yields -99 instead of being skipped, so indexes still match
        // listCharacter. Needs a squad from MakeSquad.
        for (auto& h : squad->listCharacter) r.push_back(h ? h->PlayerLevel : -99);
        return r;
    }
    std::vector<int> MemberBindings() const {
        std::vector<int> r;
        for (auto& h : squad->listCharacter) r.push_back(h ? h->bindToSpecialistId : -99);
        return r;
    }
    // Counts each raise of `cmd` from now on.
    int* Count(Brasswick::EventCMD cmd) {
        // Each counter has its own allocation, so the address held by the handler and the test
        // stays valid when the vector grows.
        counters.push_back(std::make_unique<int>(0));
        int* c = counters.back().get();
        Brasswick::ManagerEvent::RegEvent(cmd, nullptr, [c](const Brasswick::EventPayload&) { ++*c; });
        return c;
    }

    // Null until MakeSquad succeeds; the fixture doesn't own or delete it.
    Brasswick::MobController* squad = nullptr;
    std::vector<std::unique_ptr<int>> counters;
};

}  // namespace squad_test
