/*
 * Keeps one driver registered for the run and lets it step ManagerGame's queues and timers each
 * frame. Awake registers the first instance, Update ignores any other, and OnDestroy frees the
 * place so that a later driver can take it.
 */
#include "core/core_game.h"

#include "core/manager_game.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace Brasswick {
namespace {
engine::Handle<CoreGame> gInstance;
}

bool CoreGame::DEV = true;

CoreGame* CoreGame::Instance() { return gInstance.Get(); }

void CoreGame::RunOnMainThread(std::function<void()> action) { ManagerGame::QueueAction(std::move(action)); }

void CoreGame::Awake() {
    if (CoreGame* first = gInstance.Get(); first && first != this) {
        // The first driver keeps running; a later scene's copy stands down.
        gameObject()->SetActive(false);
        return;
    }
    engine::Device::SetTargetFrameRate(60);
    engine::Device::SetSleepTimeout(-1);
    gInstance = this;
    // Only a driver without a parent is kept across scene loads.
    if (!gameObject()->transform().parent()) engine::SceneManager::DontDestroyOnLoad(gameObject());
    DEV = dev;
}

void CoreGame::Update() {
    if (gInstance.Get() != this) return;
    FrameStep(engine::Time::deltaTime());
}

void CoreGame::OnDestroy() {
    // A copy that stood down can be destroyed without unregistering the running driver.
    if (gInstance.Get() == this) gInstance = nullptr;
}

void CoreGame::FrameStep(double dt) {
    ManagerGame::DrainActions();
    ManagerGame::DrainEvents();
    ManagerGame::StepTimers(dt);
}

}  // namespace Brasswick
