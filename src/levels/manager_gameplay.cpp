#include "levels/manager_gameplay.h"

#include "combat/payload_as.h"
#include "core/ez.h"
#include "core/manager_audio.h"
#include "core/manager_event.h"
#include "core/manager_game.h"
#include "core/save_game.h"
#include "data/data_use_in_game.h"
#include "data/end_game_data.h"
#include "engine/core/prefab.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/render/mesh_renderer.h"
#include "levels/open_raid_data.h"
#include "engine/core/engine.h"

namespace Brasswick {
namespace {
// The running game's one ManagerGameplay, held by its engine.
struct RunningManagerGameplay {
    engine::Handle<ManagerGameplay> handle;
};
engine::Handle<ManagerGameplay>& RunningInstance() { return engine::EngineLocal<RunningManagerGameplay>().handle; }

template <class T>
void Deactivate(const engine::Handle<T>& h) {
    if (T* c = h.Get()) c->gameObject()->SetActive(false);
}
// Handles to a plain object choose this overload over the template, since a non-template function
// wins an equal match.
void Deactivate(const engine::Handle<engine::GameObject>& h) {
    if (engine::GameObject* g = h.Get()) g->SetActive(false);
}
}  // namespace

ManagerGameplay* ManagerGameplay::Instance() { return RunningInstance().Get(); }

void ManagerGameplay::Awake() {
    RunningInstance() = this;
    ManagerEvent::RegEvent(EventCMD::EVENT_CALCULATE_PRIZE, this, &ManagerGameplay::OnCalculatePrize);
    ManagerEvent::RegEvent(EventCMD::EVENT_CHOOSE_RAID, this, &ManagerGameplay::OnChooseRaidMap);
}

void ManagerGameplay::Start() { LoadData(); }

void ManagerGameplay::OnDestroy() {
    if (RunningInstance().Get() == this) RunningInstance() = nullptr;
}

engine::GameObject* ManagerGameplay::FindTemplate(const LevelChoice& choice) const {
    // Map names come from the saved record and the raid menu: never let one reach outside Map/.
    if (choice.mapName.empty() || !engine::Resources::IsSafePath(choice.mapName)) {
        Ez::LogError("ManagerGameplay: refused level name '" + choice.mapName + "'");
        return nullptr;
    }
    if (!engine::Resources::Exists(choice.path)) {
        Ez::LogError("ManagerGameplay: no level object " + choice.path);
        return nullptr;
    }
    return engine::Resources::LoadPrefab(choice.path);
}

void ManagerGameplay::LoadData() {
    if (!DataUseInGame::gameData()) DataUseInGame::LoadData();
    GameData& data = *DataUseInGame::gameData();
    const int n = data.userLevel;

    bool forced = !SaveGame::Get().MapForceStart.empty();
    LevelChoice choice = ChooseLevel(data, SaveGame::Get().MapForceStart);
    engine::GameObject* levelTemplate = FindTemplate(choice);
    if (!levelTemplate && forced) {
        // Keeping a forced map that cannot load would fail again on every reload: drop it and
        // play the rotation's level instead.
        Ez::LogError("ManagerGameplay: forced map '" + SaveGame::Get().MapForceStart + "' dropped; using the rotation");
        SaveGame::Get().MapForceStart.clear();
        SaveGame::Get().diff = GameDifficulty::NORMAL;
        forced = false;
        choice = ChooseLevel(data, "");
        levelTemplate = FindTemplate(choice);
    }
    loaded_ = {};
    rotationAdvanced_ = false;
    if (!levelTemplate) return;  // no level: no tint, no squad, no start

    engine::GameObject* level = engine::Instantiate(levelTemplate);
    MapData* map = level ? level->GetComponent<MapData>() : nullptr;
    if (!map) {
        Ez::LogError("ManagerGameplay: " + choice.path + " carries no level kind");
        if (level) engine::Destroy(level);
        return;
    }
    mapData = map;
    loaded_ = choice;
    Ez::Log("ManagerGameplay: level " + std::to_string(n) + " plays " + choice.path);
    PlaceLevel(*level, n, forced);
}

void ManagerGameplay::PlaceLevel(engine::GameObject& level, int n, bool forced) {
    MapData& map = *mapData;
    auto* surface = level.GetComponentInChildren<engine::NavMeshSurface>(true);
    groundMesh = surface ? surface->gameObject()->GetComponent<engine::MeshRenderer>() : nullptr;
    if (!groundMesh) Ez::LogError("ManagerGameplay: " + loaded_.path + " has no walkable surface with a renderer");

    ToggleGround(GroundVariant(n));
    if (engine::MeshRenderer* ground = groundMesh.Get()) ground->SetColor(engine::Color(GroundTint(n)));
    if (const SoundData* sounds = ManagerAudio::Data()) ManagerAudio::PlayMusic(sounds->musicBg, false, 1);

    const GameDifficulty difficulty = forced ? SaveGame::Get().diff : GameDifficulty::NORMAL;
    map.Init(mobController.Get(), difficulty, forced);

    Deactivate(map.managerRaid);
    Deactivate(map.managerAllyMob);
    Deactivate(map.managerEnemyMob);
    Deactivate(map.managerPile);
    Deactivate(map.FightingZone);
    Deactivate(map.managerBoss);
    Deactivate(map.Portal);

    if (SquadAnchor* squad = mobController.Get()) {
        engine::GameObject* spawn = map.TeamSpawnPosition.Get();
        if (!spawn) Ez::LogError("ManagerGameplay: " + loaded_.path + " has no TeamSpawnPosition; squad at the level's origin");
        squad->Init(spawn ? spawn->transform() : level.transform(), map.managerBoss.Get() != nullptr);
    }

    if (forced) {
        StartRoutine(RaiseForcedStart());
        SaveGame::Get().MapForceStart.clear();
        SaveGame::Get().diff = GameDifficulty::NORMAL;
    }
}

engine::Routine ManagerGameplay::RaiseForcedStart() {
    // At the end of the loading frame, once every object of the scene has started: the home
    // screen's Start would otherwise hide the stick and the raid panels the start just showed, and
    // leave the home screen over the level.
    co_await engine::WaitEndOfFrame{};
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
}

// An index outside the list hides every variant: with three grounds, index 3 or -1 matches none of
// 0, 1 and 2.
void ManagerGameplay::ToggleGround(int index) {
    for (size_t i = 0; i < listGround.size(); ++i)
        if (engine::GameObject* g = listGround[i].Get()) g->SetActive(static_cast<int>(i) == index);
}

void ManagerGameplay::OnCalculatePrize(const EventPayload& payload) {
    const EndGameData* end = PayloadAs<EndGameData>(payload);
    if (!end || !DataUseInGame::gameData() || loaded_.path.empty() || rotationAdvanced_) return;
    // The level loaded here is the one that ended: its own number says which rotation moves on.
    if (!AdvanceRotation(*DataUseInGame::gameData(), loaded_, *end)) return;
    rotationAdvanced_ = true;  // one level, one step, however many results it reports
    DataUseInGame::SaveData();
}

void ManagerGameplay::OnChooseRaidMap(const EventPayload& payload) {
    const OpenRaidData* raid = PayloadAs<OpenRaidData>(payload);
    if (!raid) return;
    SaveGame::Get().MapForceStart = "mapRaid" + std::to_string(raid->mapId);
    SaveGame::Get().MapForceStartID = raid->mapId;
    SaveGame::Get().diff = raid->difficulty;
    ManagerGame::Clear();
    engine::SceneManager::LoadScene(engine::SceneManager::ActiveSceneName());
}

}  // namespace Brasswick
