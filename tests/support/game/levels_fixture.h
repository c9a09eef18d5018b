#pragma once
// Level loading against the shipped content: every engine and game component registered, the
// navigation and physics systems installed, and a small "Gameplay"-like scene built in code so a
// test chooses the record before the level manager starts.
#include <string>
#include <vector>

#include "app/game_entry.h"
#include "core/manager_event.h"
#include "core/manager_game.h"
#include "core/save_game.h"
#include "data_fixture.h"
#include "engine/anim/register.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/register.h"
#include "engine/physics/register.h"
#include "engine/render/register.h"
#include "engine/ui/register.h"
#include "levels/manager_gameplay.h"
#include "levels/map_kinds.h"

namespace levels_test {

inline const char* kTestScene = "LevelLoadingTestScene";

// Runs an action from inside the next frame's Update, as the game's own senders do (a scene load
// asked for there happens at the end of that frame).
class RunInFrame : public engine::Component {
public:
    std::function<void()> action;
    void Update() override {
        if (auto a = std::move(action)) {
            action = nullptr;
            a();
        }
    }
};

class LevelsTest : public data_test::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        Brasswick::RegisterGameComponents();  // once per type; later calls change nothing
        engine::InstallNav(engine());
        engine::InstallPhysics(engine());
        engine::SceneManager::RegisterBuilder(kTestScene, [](engine::Scene& scene) {
            auto* root = engine::GameObject::Create("Gameplay", &scene);
            auto* manager = root->AddComponent<Brasswick::ManagerGameplay>();
            auto* squad = engine::GameObject::Create("Squad", &scene);
            squad->transform().SetParent(&root->transform());
            manager->mobController = squad->AddComponent<Brasswick::SquadAnchor>();
            for (int i = 0; i < 3; ++i) {
                auto* g = engine::GameObject::Create("Ground" + std::to_string(i), &scene);
                g->transform().SetParent(&root->transform());
                manager->listGround.emplace_back(g);
            }
        });
    }
    void TearDown() override {
        DataTest::TearDown();
    }

    // A new player's record at `userLevel`, then the test scene loaded and started.
    Brasswick::ManagerGameplay* LoadLevel(int userLevel) {
        Brasswick::DataUseInGame::LoadData();
        Brasswick::DataUseInGame::gameData()->userLevel = userLevel;
        return StartScene();
    }
    Brasswick::ManagerGameplay* StartScene() {
        engine::SceneManager::LoadScene(kTestScene);
        Step();
        return Brasswick::ManagerGameplay::Instance();
    }
    static int ActiveGround(const Brasswick::ManagerGameplay& m) {
        int active = -1, count = 0;
        for (size_t i = 0; i < m.listGround.size(); ++i)
            if (m.listGround[i]->activeSelf()) active = static_cast<int>(i), ++count;
        return count == 1 ? active : -1;
    }
    void RaiseInFrame(Brasswick::EventCMD cmd, Brasswick::EventPayload payload) {
        auto* runner = engine::GameObject::Create("RunInFrame")->AddComponent<RunInFrame>();
        runner->action = [cmd, payload] { Brasswick::ManagerEvent::RaiseEvent(cmd, payload); };
        Step();
    }
    // How often EVENT_GAME_START is raised from now on.
    void CountGameStarts() {
        gameStarts = 0;
        Brasswick::ManagerEvent::RegEvent(Brasswick::EventCMD::EVENT_GAME_START, nullptr,
                                          [this](const Brasswick::EventPayload&) { ++gameStarts; });
    }
    int gameStarts = 0;
};

}  // namespace levels_test
