/*
 * Elects one frame driver per engine and lets it drain the ManagerGame queues and step the timers.
 * Awake registers the first instance in the engine-local state, Update runs only for that
 * instance, and OnDestroy frees the place for a later one.
 */
#include "core/core_game.h"

#include "core/manager_game.h"
#include "engine/core/device.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/engine.h"

namespace Brasswick {
namespace {
// The running game's frame driver and its debug switch, held by its engine.
struct CoreGameState {
    engine::Handle<CoreGame> instance;
    bool DEV = true;
};
CoreGameState& State() { return engine::EngineLocal<CoreGameState>(); }
engine::Handle<CoreGame>& RunningInstance() { return State().instance; }
}  // namespace

bool& CoreGame::DEV() { return State().DEV; }

bool CoreGame::DevOutput() {
    // Checked first because State() lives in the running engine; without one, a fresh
    // CoreGameState supplies the default, true.
    if (!engine::RunningEngineOrNull()) return CoreGameState{}.DEV;
    return DEV();
}

CoreGame* CoreGame::Instance() { return RunningInstance().Get(); }

void CoreGame::RunOnMainThread(std::function<void()> action) { ManagerGame::QueueAction(std::move(action)); }

void CoreGame::Awake() {
    if (CoreGame* first = RunningInstance().Get(); first && first != this) {
        // The first driver keeps running; a later scene's copy stands down.
        gameObject()->SetActive(false);
        return;
    }
    engine::Device::SetTargetFrameRate(60);
    engine::Device::SetSleepTimeout(-1);
    RunningInstance() = this;
    if (!gameObject()->transform().parent()) engine::SceneManager::DontDestroyOnLoad(gameObject());
    DEV() = dev;
}

void CoreGame::Update() {
    // Two drivers stepping in one frame would advance every timer twice.
    if (RunningInstance().Get() != this) return;
    FrameStep(engine::Time::deltaTime());
}

void CoreGame::OnDestroy() {
    // A copy that stood down is destroyed too, and must not clear the first driver's registration.
    if (RunningInstance().Get() == this) RunningInstance() = nullptr;
}

void CoreGame::FrameStep(double dt) {
    ManagerGame::DrainActions();
    ManagerGame::DrainEvents();
    ManagerGame::StepTimers(dt);
}

}  // namespace Brasswick
