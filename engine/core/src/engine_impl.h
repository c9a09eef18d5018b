#pragma once
// Internal state of the running engine.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <span>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/core/json_fwd.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"

namespace engine {

struct RoutineEntry {
    RoutineId id;
    Handle<Component> owner;
    Component* ownerRaw;
    Routine::Handle handle;
    bool endOfFrame = false;
};

struct DelayedCall {
    Handle<Component> owner;
    Component* ownerRaw;
    std::string name;
    double remaining;
    double interval;  // < 0 for a one-shot call
    std::function<void()> action;
    bool cancelled = false;
};

// The routines being resumed right now, innermost first; a routine stopped while it runs is only
// marked, and destroyed by the code that resumed it once it has suspended.
struct RunningRoutine {
    Routine::Handle handle;
    bool stopped;
    RunningRoutine* outer;
};

struct Engine::Impl {
    Engine* self;
    EngineConfig config;

    // Time.
    float deltaTime = 0, unscaledDeltaTime = 0, timeScale = 1, fixedDeltaTime = 1.0f / 60.0f;
    double time = 0, unscaledTime = 0, fixedAccumulator = 0;
    uint64_t frameCount = 0;
    uint64_t transformVersion = 1;  // stamps a transform's world pose each time it changes
    bool inFrame = false, inFixedStep = false;
    // Hooks running now (Awake, OnEnable, OnDisable, OnDestroy). A Destroy from inside one waits
    // for the end of the frame even outside a frame, so the code that called the hook never
    // touches a freed object.
    int hookDepth = 0;

    // Scenes.
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::string pendingLoad;
    bool loadPending = false;

    // Components whose OnEnable ran, in enable order; null entries are compacted at frame end.
    std::vector<Component*> enabled;
    // Beside each entry, its frame hooks and whether it still waits for Start (0 for a null
    // entry): the frame loops skip the many components with nothing to run without touching them.
    static constexpr uint8_t kAwaitsStart = 0x80;
    std::vector<uint8_t> enabledHooks;
    bool enabledDirty = false;

    std::vector<GameObject*> pendingDestroy;
    std::vector<Component*> pendingComponentDestroy;

    std::vector<RoutineEntry> routines;
    RunningRoutine* running = nullptr;
    RoutineId nextRoutineId = 1;
    std::vector<DelayedCall> delayed;

    void RunFixedSteps();
    bool StartIfNeeded(size_t index, Component* c);
    void RunUpdates();
    void RunLateUpdates();
    void StepRoutines(bool endOfFrame);
    void StepDelayedCalls();
    void FlushDestroys();
    void PerformSceneLoad();
    void CompactEnabled();

    RoutineId StartRoutine(Component* owner, Routine routine);
    // Resumes until the routine waits; false when it is over (and destroyed). `stopped` tells
    // that it was stopped while running; the caller then destroys it.
    bool Resume(RoutineEntry& entry, bool& stopped);
    bool IsRunning(Routine::Handle h);
    void DestroyRoutine(Routine::Handle h);
    void StopRoutinesOf(const Component* owner);
    void StopRoutine(RoutineId id);
};

// Runs hooks on game objects and components; shared by SetActive, building and destroying.
class ComponentLifecycle {
public:
    // Awake on every active-in-hierarchy object of the tree, then OnEnable for each enabled one.
    static void ActivateTree(GameObject* root);
    static void ActivateTrees(std::span<GameObject* const> roots);
    // OnDisable on every component whose OnEnable ran, deepest objects last.
    static void DeactivateTree(GameObject* root);
    static void Enable(Component* c);
    static void Disable(Component* c);
    static void DestroyNow(GameObject* object);
    // Moves a top-level object and its tree to another scene.
    static void MoveToScene(GameObject* root, Scene* scene);
    static void DestroyComponentNow(Component* c);
};

// Builds the objects of a scene document {"name", "objects": [nodes]}.
void BuildSceneDocument(Scene& scene, std::shared_ptr<const Json> doc);

Engine::Impl& CurrentImpl();  // aborts with a message when no engine is current
Engine::Impl* CurrentImplOrNull();

// Counts the hooks running, for Destroy.
class HookScope {
public:
    HookScope() : m_(CurrentImplOrNull()) {
        if (m_) ++m_->hookDepth;
    }
    ~HookScope() {
        if (m_) --m_->hookDepth;
    }
    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

private:
    Engine::Impl* m_;
};

}  // namespace engine
