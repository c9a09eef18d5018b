#include "home/raid_popups_exit.h"

#include <string>

#include "core/manager_game.h"
#include "engine/core/scene.h"

namespace Brasswick::RaidPopupsExit {

void ClearAndReload() {
    // A copy: the name belongs to the scene that the load replaces.
    const std::string scene = engine::SceneManager::ActiveSceneName();
    ManagerGame::Clear();
    engine::SceneManager::LoadScene(scene);
}

}  // namespace Brasswick::RaidPopupsExit
