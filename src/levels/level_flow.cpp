#include "levels/level_flow.h"

#include "combat/mob_controller.h"
#include "core/ez.h"
#include "core/manager_audio.h"
#include "core/manager_event.h"
#include "core/manager_game.h"
#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "levels/manager_gameplay.h"
#include "engine/core/engine.h"

namespace Brasswick::LevelFlow {
namespace {
// The level object last started; a handle, so a reloaded scene's new level reads as not started.
// The running game's one MapData, held by its engine.
struct RunningMapData {
    engine::Handle<MapData> handle;
};
engine::Handle<MapData>& StartedLevel() { return engine::EngineLocal<RunningMapData>().handle; }

void ShowAndCentreJoystick(ManagerGameplay& gameplay) {
    auto* squad = dynamic_cast<MobController*>(gameplay.mobController.Get());
    engine::FloatingJoystick* stick = squad ? squad->joystick.Get() : nullptr;
    if (!stick) {
        Ez::LogError("LevelFlow: the squad has no joystick; the level starts without steering");
        return;
    }
    stick->gameObject()->SetActive(true);
    stick->ResetInput();
}
}  // namespace

bool StartLevel() {
    ManagerGameplay* gameplay = ManagerGameplay::Instance();
    MapData* level = gameplay ? gameplay->mapData.Get() : nullptr;
    if (!level) {
        Ez::LogError("LevelFlow: no level is loaded; nothing to start");
        return false;
    }
    // A map forced by the raid menu is started by the level loading itself.
    if (StartedLevel().Get() == level || gameplay->loadedChoice().kind == LevelKind::Forced) {
        Ez::LogError("LevelFlow: the level has already started");
        return false;
    }
    StartedLevel() = level;
    if (const SoundData* sounds = ManagerAudio::Data()) ManagerAudio::PlaySound(sounds->gameStart, false);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    ShowAndCentreJoystick(*gameplay);
    return true;
}

void ReturnHome() {
    ManagerGame::Clear();
    engine::SceneManager::LoadScene("Gameplay");
}

}  // namespace Brasswick::LevelFlow
