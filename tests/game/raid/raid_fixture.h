#pragma once
// A raid level built from a small document next to the real squad ("Units/Squad") on flat ground:
// four gates, ally drop points, the real ally pickup ("Units/AllyMob"), and an enemy pool holding a
// recording stand-in whose Die() is what a real enemy's death tells the bus. A small interface
// built in code carries the wave panel and the skill gauge; recorders count what the raid raises.
#include <algorithm>
#include <string>
#include <vector>

#include "combat/manager_character_cosmetic.h"
#include "combat/payload_as.h"
#include "combat/state_machine.h"
#include "data/end_game_data.h"
#include "data/game_data_store.h"
#include "engine/core/component_registry.h"
#include "engine/core/random.h"
#include "engine/json/json.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/ui_controller.h"
#include "levels/map_raid.h"
#include "levels/raid_map_data.h"
#include "squad_fixture.h"
#include "stand_in_enemy.h"

namespace raid_test {

using namespace Brasswick;

using StandInEnemy = levels_test::StandInEnemy;

// One turn: when, how many enemies, from which gate (0..3: N, S, E, W).
struct Turn {
    float time = 0;
    int enemies = 1;
    int gate = 0;
};
// One ally drop: kills after the previous one, and how many pickups.
struct Drop {
    int kills = 1;
    int pickups = 1;
};

inline const glm::vec3 kGates[4] = {{0, 0, 9}, {0, 0, -9}, {9, 0, 0}, {-9, 0, 0}};
inline const char* kGateNames[4] = {"GateN", "GateS", "GateE", "GateW"};
inline glm::vec3 AllyPoint(int i) { return {-3.0f + 1.5f * static_cast<float>(i), 0.0f, 2.0f}; }

// The document: every enemy a rifle, the i-th of a turn wearing letter i + 1.
inline engine::Json RaidDocument(const std::vector<std::vector<Turn>>& waves, const std::vector<Drop>& drops,
                                 const std::vector<int>& skills, bool withEnemyTemplate = true) {
    engine::Json listWave = engine::Json::array();
    for (const auto& wave : waves) {
        engine::Json turns = engine::Json::array();
        for (const Turn& t : wave) {
            engine::Json enemies = engine::Json::array();
            for (int i = 0; i < t.enemies; ++i) enemies.push_back({{"BodyType", 1 + i % 25}, {"WeaponType", 1}});
            turns.push_back({{"timeToSpawn", t.time},
                             {"listEnemyData", enemies},
                             {"spawnPosition", std::string("../Gates/") + kGateNames[t.gate]}});
        }
        listWave.push_back({{"listEnemySpawnTurn", turns}});
    }
    engine::Json listDrop = engine::Json::array();
    int point = 0;
    for (const Drop& d : drops) {
        engine::Json positions = engine::Json::array();
        for (int i = 0; i < d.pickups; ++i) positions.push_back("../AllyPoints/AllyPoint" + std::to_string(point++));
        listDrop.push_back({{"numEnemyNeedToKill", d.kills}, {"allySpawnPos", positions}});
    }
    engine::Json listSkill = engine::Json::array();
    for (int k : skills) listSkill.push_back({{"numEnemyNeedToKill", k}});

    engine::Json gates = engine::Json::array();
    for (int g = 0; g < 4; ++g)
        gates.push_back({{"name", kGateNames[g]}, {"transform", {{"position", {kGates[g].x, kGates[g].y, kGates[g].z}}}}});
    engine::Json points = engine::Json::array();
    for (int i = 0; i < std::max(point, 1); ++i) {
        const glm::vec3 p = AllyPoint(i);
        points.push_back({{"name", "AllyPoint" + std::to_string(i)}, {"transform", {{"position", {p.x, p.y, p.z}}}}});
    }
    engine::Json pools = engine::Json::array({
        {{"name", "AllyPickups"}, {"children", {{{"name", "AllyMob"}, {"prefab", "Units/AllyMob"}}}}},
    });
    engine::Json raid = {{"type", "ManagerRaid"},
                         {"listAllyObject", {"AllyPickups/AllyMob/Ally"}},
                         {"listAllySpawnData", listDrop},
                         {"listSkillPopUpData", listSkill},
                         {"listEnemyRaidWave", listWave}};
    if (withEnemyTemplate) {
        pools.push_back({{"name", "Enemies"},
                         {"children",
                          {{{"name", "Enemy"}, {"active", false}, {"components", {{{"type", "StandInEnemy"}}}}}}}});
        raid["listEnemyObject"] = {"Enemies/Enemy"};
    }
    engine::Json kind = {{"type", "MapRaid"}, {"ManagerRaid", "Raid"}, {"TeamSpawnPosition", "TeamSpawnPosition"}};
    engine::Json children = engine::Json::array({
        {{"name", "TeamSpawnPosition"}, {"transform", {{"position", {0, 0, 0}}}}},
        {{"name", "Gates"}, {"children", gates}},
        {{"name", "AllyPoints"}, {"children", points}},
        {{"name", "Raid"}, {"components", {raid}}, {"children", pools}},
    });
    return {{"name", "RaidTestLevel"}, {"components", {kind}}, {"children", children}};
}

class RaidTest : public squad_test::SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        engine::ComponentRegistry::Register<StandInEnemy>("StandInEnemy");
        DataUseInGame::gameData()->userLevel = 1;
    }

    // The squad, the interface, then the level as level loading leaves it: handed the squad,
    // its raid manager hidden until the start.
    MapRaid* MakeLevel(const std::vector<std::vector<Turn>>& waves, const std::vector<Drop>& drops = {},
                       const std::vector<int>& skills = {}, GameDifficulty difficulty = GameDifficulty::NORMAL,
                       bool chosen = false, bool withEnemyTemplate = true) {
        SaveSquad({1});
        if (!MakeSquad()) return nullptr;
        joystick = engine::GameObject::Create("Joystick")->AddComponent<engine::FloatingJoystick>();
        squad->joystick = joystick;
        MakeInterface();
        engine::Resources::AddDocument("Map/RaidTestLevel", RaidDocument(waves, drops, skills, withEnemyTemplate));
        engine::GameObject* object = engine::Instantiate(engine::Resources::LoadPrefab("Map/RaidTestLevel"));
        level = object ? object->GetComponent<MapRaid>() : nullptr;
        if (!level) return nullptr;
        level->Init(squad, difficulty, chosen);
        level->managerRaid->gameObject()->SetActive(false);
        Record();
        Step();
        return level;
    }
    // The wave panel, its text, the skill gauge and its fill, as the home screen carries them.
    void MakeInterface() {
        auto* root = engine::GameObject::Create("UI");
        wavePanel = engine::GameObject::Create("Wave");
        wavePanel->transform().SetParent(&root->transform());
        waveText = engine::GameObject::Create("Text")->AddComponent<engine::Label>();
        waveText->transform().SetParent(&wavePanel->transform());
        skillPanel = engine::GameObject::Create("Skill");
        skillPanel->transform().SetParent(&root->transform());
        skillFill = engine::GameObject::Create("Fill")->AddComponent<engine::Image>();
        skillFill->transform().SetParent(&skillPanel->transform());
        skillFill->fillAmount = 0.5f;
        auto* ui = root->AddComponent<UIController>();
        ui->nWave = wavePanel;
        ui->txtWave = waveText;
        ui->nRaidSkillLevel = skillPanel;
        ui->imgSkillLevelValue = skillFill;
        Step();
    }
    void Record() {
        ManagerEvent::RegEvent(EventCMD::EVENT_RAID_CHANGE_WAVE, nullptr, [this](const EventPayload& p) {
            if (const auto* w = PayloadAs<RaidMapData>(p)) waveChanges.push_back(*w);
        });
        ManagerEvent::RegEvent(EventCMD::EVENT_GAME_OVER, nullptr, [this](const EventPayload& p) {
            if (const bool* won = PayloadAs<bool>(p)) gameOvers.push_back(*won);
        });
        ManagerEvent::RegEvent(EventCMD::EVENT_CALCULATE_PRIZE, nullptr, [this](const EventPayload& p) {
            if (const auto* e = PayloadAs<EndGameData>(p)) prizes.push_back(*e);
        });
        ManagerEvent::RegEvent(EventCMD::EVENT_REWARD_RAID_OVER, nullptr, [this](const EventPayload&) { ++raidRewards; });
    }

    ManagerRaid* raid() const { return level->managerRaid.Get(); }
    void Start() { ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START); }
    void StepFor(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
    // The raid's living enemies, in spawn order.
    std::vector<StandInEnemy*> Alive() const {
        std::vector<StandInEnemy*> out;
        for (auto& h : raid()->listEnemyData)
            if (auto* e = dynamic_cast<StandInEnemy*>(h.Get())) out.push_back(e);
        return out;
    }
    // Kills the first `n` living enemies (every one when n < 0); how many died.
    int Kill(int n = -1) {
        int killed = 0;
        for (StandInEnemy* e : Alive()) {
            if (n >= 0 && killed >= n) break;
            e->Die();
            ++killed;
        }
        return killed;
    }
    // Steps until an enemy is out, at most `seconds`; the time waited.
    float WaitForSpawn(float seconds) {
        const size_t before = raid()->listEnemyData.size();
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (raid()->listEnemyData.size() != before) return static_cast<float>(frame) / 60.0f;
            Step();
        }
        return -1.0f;
    }
    // Steps until every turn of the current wave is out.
    void SpawnWholeWave(float maxSeconds = 20.0f) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds * 60.0f); ++frame) {
            if (static_cast<int>(raid()->listEnemyData.size()) >= raid()->numberOfEnemyCurrentWave) return;
            Step();
        }
    }
    std::vector<Ally*> ShownPickups() const {
        std::vector<Ally*> out;
        for (auto& h : raid()->listAllyObject)
            if (h && h->gameObject()->activeInHierarchy()) out.push_back(h.Get());
        return out;
    }
    int SavedUserLevel() const {
        auto saved = GameDataStore::Read(*store);
        return saved ? saved->userLevel : -1;
    }

    MapRaid* level = nullptr;
    engine::FloatingJoystick* joystick = nullptr;
    engine::GameObject* wavePanel = nullptr;
    engine::GameObject* skillPanel = nullptr;
    engine::Label* waveText = nullptr;
    engine::Image* skillFill = nullptr;
    std::vector<RaidMapData> waveChanges;
    std::vector<bool> gameOvers;
    std::vector<EndGameData> prizes;
    int raidRewards = 0;
};

}  // namespace raid_test
