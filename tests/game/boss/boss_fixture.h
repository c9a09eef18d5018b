#pragma once
// Bosses on the squad tests' flat walkable ground: the shipped boss templates, one real squad
// member to fight (made tough so that cycles can run long), the boss health widgets of a small
// interface built in code, and recorders for what bosses and boss levels raise.
#include <string>
#include <vector>

#include "boss/boss_state_machine.h"
#include "combat/payload_as.h"
#include "data/end_game_data.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/ui_controller.h"
#include "squad_fixture.h"

namespace boss_test {

using namespace Brasswick;

class BossTest : public squad_test::SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        DataUseInGame::gameData()->userLevel = 1;
    }

    // Recorders live on the bus, which a scene load clears: call after the scene is up.
    void Record() {
        ManagerEvent::RegEvent(EventCMD::EVENT_BOSS_DIE, nullptr, [this](const EventPayload& p) {
            if (const int* id = PayloadAs<int>(p)) bossDeaths.push_back(*id);
        });
        ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, nullptr, [this](const EventPayload& p) {
            if (const bool* won = PayloadAs<bool>(p)) gameOvers.push_back(*won);
        });
        ManagerEvent::RegEvent(EventCMD::EVENT_CALCULATE_PRIZE, nullptr, [this](const EventPayload& p) {
            if (const auto* e = PayloadAs<EndGameData>(p)) prizes.push_back(*e);
        });
    }

    // The squad of one member at `at`, too tough to fall during a test unless told otherwise.
    PlayerStateMachine* MakeMember(glm::vec3 at, float health = 5000.0f) {
        SaveSquad({1});
        MobController* s = MakeSquad(at);
        PlayerStateMachine* m = s ? s->centerCharacter.Get() : nullptr;
        if (m) m->CurrentHp = m->MaxHp = health;
        Record();
        return m;
    }
    void EmptyScene() {
        engine::SceneManager::LoadScene(squad_test::kScene);
        Step();
        Record();
    }

    // The interface's boss health panel, text and fill; started before any boss appears.
    void MakeHealthBar() {
        auto* root = engine::GameObject::Create("UI");
        panel = engine::GameObject::Create("BossHp");
        panel->transform().SetParent(&root->transform());
        text = panel->AddComponent<engine::Label>();
        fill = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
        fill->transform().SetParent(&panel->transform());
        auto* ui = root->AddComponent<UIController>();
        ui->nBossHp = panel;
        ui->txtHp = text;
        ui->imgBossHpValue = fill;
        Step();
    }

    // A boss from its template, facing -z as a level brings it; `setup` may change authored
    // numbers before Init reads them.
    template <class F>
    BossStateMachine* SpawnBoss(const std::string& templ, glm::vec3 at, F&& setup) {
        engine::GameObject* t = engine::Resources::LoadPrefab(templ);
        EXPECT_NE(t, nullptr) << templ;
        if (!t) return nullptr;
        auto* b = engine::Instantiate(t)->GetComponent<BossStateMachine>();
        EXPECT_NE(b, nullptr) << templ;
        if (!b) return nullptr;
        setup(*b);
        b->transform().SetPosition(at);
        b->Init(at, 0, 0, WeaponType::Axe, 200.0f, GameDifficulty::NORMAL);
        b->transform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
        return b;
    }
    BossStateMachine* SpawnBoss(const std::string& templ, glm::vec3 at) {
        return SpawnBoss(templ, at, [](BossStateMachine&) {});
    }

    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    void StepFor(float seconds) { StepFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // Steps until the boss is in `state` (true) or `maxSeconds` have passed (false).
    bool StepUntil(const BossStateMachine* b, const std::string& state, float maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0f); ++i) {
            if (b->stateName == state) return true;
            Step();
        }
        return b->stateName == state;
    }
    // Health the member lost in each frame it lost any, while stepping `seconds`.
    std::vector<float> LossesOver(PlayerStateMachine* m, float seconds) {
        std::vector<float> losses;
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            const float before = m->CurrentHp;
            Step();
            if (m->CurrentHp < before) losses.push_back(before - m->CurrentHp);
        }
        return losses;
    }
    static int CountNear(const std::vector<float>& values, float v) {
        int n = 0;
        for (float x : values) n += std::abs(x - v) < 1e-3f;
        return n;
    }
    static bool Shown(const engine::GroundMarker* m) { return m && m->gameObject()->activeInHierarchy(); }

    engine::GameObject* panel = nullptr;
    engine::Label* text = nullptr;
    engine::Image* fill = nullptr;
    std::vector<int> bossDeaths;
    std::vector<bool> gameOvers;
    std::vector<EndGameData> prizes;
};

}  // namespace boss_test
