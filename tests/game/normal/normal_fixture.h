#pragma once
// A normal level built from a small document next to the real squad ("Units/Squad") on flat
// ground: a fighting zone, a portal up in the air (the waves must come out on the ground), and a
// final fight whose pool holds a recording stand-in enemy. Tests raise the bus events the enemy
// groups and the squad would raise, and count what the level answers.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "combat/manager_character_cosmetic.h"
#include "combat/state_machine.h"
#include "data/end_game_data.h"
#include "data/game_data_store.h"
#include "engine/core/component_registry.h"
#include "engine/json/json.h"
#include "engine/ui/floating_joystick.h"
#include "levels/map_normal.h"
#include "squad_fixture.h"
#include "stand_in_enemy.h"

namespace normal_test {

using StandInEnemy = levels_test::StandInEnemy;

inline constexpr glm::vec3 kZone{0.0f, 0.0f, 12.0f};
inline constexpr glm::vec3 kPortal{3.0f, 2.5f, 22.0f};
inline constexpr float kTimeBetweenWave = 2.0f;

// The level document with these wave sizes (each enemy a rifle; the first of a wave a letter body).
inline engine::Json LevelDocument(const std::vector<int>& waves, bool withFinalFight = true) {
    engine::Json listWave = engine::Json::array();
    for (int n : waves) {
        engine::Json enemies = engine::Json::array();
        for (int i = 0; i < n; ++i) enemies.push_back({{"BodyType", i == 0 ? 3 : 0}, {"WeaponType", 1}});
        listWave.push_back({{"listEnemy", enemies}});
    }
    engine::Json kind = {{"type", "MapNormal"}, {"FightingZone", "FightingZone"}, {"Portal", "Portal"},
                         {"TeamSpawnPosition", "TeamSpawnPosition"}};
    if (withFinalFight) kind["ManagerFinalFight"] = "FinalFight";
    engine::Json children = engine::Json::array({
        {{"name", "TeamSpawnPosition"}, {"transform", {{"position", {0, 0, 0}}}}},
        {{"name", "FightingZone"},
         {"layer", "FightZone"},
         {"transform", {{"position", {kZone.x, kZone.y, kZone.z}}}},
         {"components",
          {{{"type", "FightingZone"}},
           {{"type", "BoxCollider"},
            {"isTrigger", true},
            {"center", {{"x", 0}, {"y", 1}, {"z", 0}}},
            {"size", {{"x", 6}, {"y", 2}, {"z", 4}}}}}}},
        {{"name", "Portal"}, {"transform", {{"position", {kPortal.x, kPortal.y, kPortal.z}}}}},
    });
    if (withFinalFight)
        children.push_back({{"name", "FinalFight"},
                            {"components",
                             {{{"type", "ManagerFinalFight"},
                               {"listEnemyObject", {"Enemies/Enemy"}},
                               {"listEnemyWave", listWave},
                               {"timeBetweenWave", kTimeBetweenWave},
                               {"destination", "../FightingZone"}}}},
                            {"children",
                             {{{"name", "Enemies"},
                               {"children",
                                {{{"name", "Enemy"}, {"active", false}, {"components", {{{"type", "StandInEnemy"}}}}}}}}}}});
    return {{"name", "NormalTestLevel"}, {"components", {kind}}, {"children", children}};
}

class NormalLevelTest : public squad_test::SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        engine::ComponentRegistry::Register<StandInEnemy>("StandInEnemy");
    }

    // The squad, then the level as level loading leaves it: handed the squad, zone and portal hidden.
    Brasswick::MapNormal* MakeLevel(const std::vector<int>& waves, bool withFinalFight = true) {
        SaveSquad({1, 1, 1});
        if (!MakeSquad()) return nullptr;
        joystick = engine::GameObject::Create("Joystick")->AddComponent<engine::FloatingJoystick>();
        squad->joystick = joystick;
        engine::Resources::AddDocument("Map/NormalTestLevel", LevelDocument(waves, withFinalFight));
        engine::GameObject* object = engine::Instantiate(engine::Resources::LoadPrefab("Map/NormalTestLevel"));
        level = object ? object->GetComponent<Brasswick::MapNormal>() : nullptr;
        if (!level) return nullptr;
        level->Init(squad, Brasswick::GameDifficulty::NORMAL, true);
        level->FightingZone->SetActive(false);
        level->Portal->SetActive(false);
        prizes.clear();
        Brasswick::ManagerEvent::RegEvent(Brasswick::EventCMD::EVENT_CALCULATE_PRIZE, nullptr,
                                          [this](const Brasswick::EventPayload& p) {
                                              prizes.push_back(std::any_cast<Brasswick::EndGameData>(p));
                                              savedAtPrize.push_back(SavedUserLevel());
                                          });
        Step();
        return level;
    }

    void Raise(Brasswick::EventCMD cmd, Brasswick::EventPayload payload = {}) {
        Brasswick::ManagerEvent::RaiseEvent(cmd, payload);
    }
    void PlaceEnemies(int n) { Raise(Brasswick::EventCMD::EVENT_DONE_SPWAN_ENEMY, n); }
    // Deaths of placed enemies, as their groups report them.
    void KillPlaced(int n) {
        for (int i = 0; i < n; ++i) Raise(Brasswick::EventCMD::EVENT_ENEMY_DIE, i + 1);
    }
    // Every placed enemy dead and the squad in the zone: the first wave is out.
    void StartFinalFight(int placed) {
        PlaceEnemies(placed);
        KillPlaced(placed);
        Raise(Brasswick::EventCMD::EVENT_PLAYER_ENTER_FZ);
    }
    Brasswick::ManagerFinalFight* finalFight() const { return level->managerFinalFight.Get(); }
    // The final-fight enemies out now (alive), in spawn order. A pooled enemy reused by a later
    // wave is listed again in listEnemyData: counted once here.
    std::vector<StandInEnemy*> ActiveWaveEnemies() const {
        std::vector<StandInEnemy*> out;
        for (auto& h : finalFight()->listEnemyData)
            if (auto* e = dynamic_cast<StandInEnemy*>(h.Get());
                e && e->gameObject()->activeSelf() && std::find(out.begin(), out.end(), e) == out.end())
                out.push_back(e);
        return out;
    }
    void KillActiveWaveEnemies() {
        for (StandInEnemy* e : ActiveWaveEnemies()) e->Die();
    }
    int SavedUserLevel() const {
        auto saved = Brasswick::GameDataStore::Read(*store);
        return saved ? saved->userLevel : -1;
    }
    std::string SavedText() const {
        auto saved = Brasswick::GameDataStore::Read(*store);
        return saved ? Brasswick::GameDataStore::ToText(*saved) : "";
    }

    Brasswick::MapNormal* level = nullptr;
    engine::FloatingJoystick* joystick = nullptr;
    std::vector<Brasswick::EndGameData> prizes;
    std::vector<int> savedAtPrize;
};

}  // namespace normal_test
