/*
 * Runs the frame loop and owns the engine's lifetime on its thread. Each frame goes from fixed
 * steps through updates, routines and rendering to queued destruction, and a requested scene load
 * comes last, once nothing is walking the component lists. Components sit in a list with a
 * parallel array of hook flags; disabled ones leave null entries that are closed up at the end of
 * the frame. The Time functions read the same state.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine_impl.h"

#include <atomic>

namespace engine {
namespace {
// Each thread runs at most one engine; the frame, its components and their registries all live
// on that thread.
thread_local Engine* gCurrent = nullptr;
// Shared by engines on different threads, hence atomic; a slot number means the same local in each
// engine.
std::atomic<size_t> gNextLocalSlot{0};
}  // namespace

size_t detail::NextEngineLocalSlot() { return gNextLocalSlot.fetch_add(1); }

Engine& RunningEngine() {
    if (!gCurrent) {
        std::fprintf(stderr, "engine: no engine is running on this thread\n");
        std::abort();
    }
    return *gCurrent;
}
Engine* RunningEngineOrNull() { return gCurrent; }

void* Engine::MakeLocal(size_t slot, void* (*make)(), void (*destroy)(void*)) {
    if (slot >= locals_.size()) locals_.resize(slot + 1);
    if (!locals_[slot].object) {
        // Made before it is listed: making one local may ask for another.
        void* object = make();
        // Indexed afresh, since make() may have resized locals_. Listing it only now puts any
        // local it asked for earlier in the order, so that one is destroyed later.
        locals_[slot] = LocalEntry{object, destroy};
        localOrder_.push_back(slot);
    }
    return locals_[slot].object;
}

void Engine::DestroyLocals() {
    while (!localOrder_.empty()) {
        const size_t slot = localOrder_.back();
        localOrder_.pop_back();
        LocalEntry e = locals_[slot];
        // Emptied before the destroy call, so a destructor that asks for this local gets a new
        // one, which is listed again and destroyed by this same loop.
        locals_[slot] = LocalEntry{};
        e.destroy(e.object);
    }
}

Engine::Impl& CurrentImpl() {
    if (!gCurrent) {
        std::fprintf(stderr, "engine: no engine is running\n");
        std::abort();
    }
    return gCurrent->impl();
}
Engine::Impl* CurrentImplOrNull() { return gCurrent ? &gCurrent->impl() : nullptr; }

Engine::Engine(EngineConfig config) : impl_(std::make_unique<Impl>()) {
    if (gCurrent) {
        std::fprintf(stderr, "engine: a second engine was created on a thread that runs one\n");
        std::abort();
    }
    impl_->self = this;
    impl_->config = config;
    impl_->fixedDeltaTime = config.fixedDeltaTime;
    impl_->active = std::make_unique<Scene>("", this);
    impl_->persistent = std::make_unique<Scene>("DontDestroyOnLoad", this);
    gCurrent = this;
}

Engine::~Engine() {
    // gCurrent stays set until the end, because destroy hooks and the destructors of locals may
    // still ask for the running engine.
    Shutdown();
    DestroyLocals();
    gCurrent = nullptr;
}

Engine* Engine::Current() { return gCurrent; }

bool Engine::inFrame() const { return impl_->inFrame; }

void Engine::AddSystem(System* system, int order) {
    // Adding a system again moves it instead of listing it twice. Among equal orders the newest
    // goes last.
    RemoveSystem(system);
    auto at = std::upper_bound(systems_.begin(), systems_.end(), order,
                               [](int o, const SystemEntry& e) { return o < e.order; });
    systems_.insert(at, SystemEntry{system, order});
}

void Engine::RemoveSystem(System* system) {
    std::erase_if(systems_, [system](const SystemEntry& e) { return e.system == system; });
}

void Engine::Frame(float deltaSeconds) {
    Impl& m = *impl_;
    if (deltaSeconds < 0) deltaSeconds = 0;
    // A long stall is cut to the configured maximum, so game time falls behind real time instead
    // of jumping.
    if (deltaSeconds > m.config.maxDeltaTime) deltaSeconds = m.config.maxDeltaTime;
    m.inFrame = true;
    ++m.frameCount;
    m.unscaledDeltaTime = deltaSeconds;
    m.deltaTime = deltaSeconds * m.timeScale;
    m.unscaledTime += m.unscaledDeltaTime;
    m.time += m.deltaTime;

    // Systems may be added or removed by what they run, so walk a copy; the copy keeps its
    // capacity from frame to frame, so a steady frame allocates nothing.
    std::vector<SystemEntry>& systems = frameSystems_;
    // A system removed during the frame still gets the rest of this frame's calls, so it must
    // outlive the frame; one added now starts with the next.
    systems.assign(systems_.begin(), systems_.end());
    for (auto& s : systems) s.system->BeginFrame();

    m.fixedAccumulator += m.deltaTime;
    int steps = 0;
    // The small tolerance keeps rounding from delaying a step that is due. With a step of 0.02 and
    // a scaled frame of 0.05, two steps run and 0.01 carries over. At time scale zero nothing
    // accumulates.
    while (m.fixedAccumulator + 1e-6 >= m.fixedDeltaTime && steps < m.config.maxFixedStepsPerFrame) {
        m.fixedAccumulator -= m.fixedDeltaTime;
        ++steps;
        m.inFixedStep = true;
        m.RunFixedSteps();
        for (auto& s : systems) s.system->FixedStep(m.fixedDeltaTime);
        m.inFixedStep = false;
    }
    // When the cap is reached, at most one step of backlog is kept: 0.1 left at a step of 0.02
    // becomes 0.02. Otherwise slow frames would pile up ever more steps.
    if (steps == m.config.maxFixedStepsPerFrame) m.fixedAccumulator = std::min<double>(m.fixedAccumulator, m.fixedDeltaTime);
    // The tolerance above can take slightly more than was there.
    if (m.fixedAccumulator < 0) m.fixedAccumulator = 0;

    m.RunUpdates();
    m.StepRoutines(false);
    m.StepDelayedCalls();
    for (auto& s : systems) s.system->Update();
    m.RunLateUpdates();
    for (auto& s : systems) s.system->LateUpdate();
    for (auto& s : systems) s.system->Render();
    m.StepRoutines(true);
    for (auto& s : systems) s.system->EndOfFrame();
    m.FlushDestroys();
    // Must follow the destroys, which can leave null entries, and must stay outside the hook
    // loops, which walk by index.
    m.CompactEnabled();
    m.inFrame = false;
    if (m.loadPending) m.PerformSceneLoad();
}

void Engine::SendApplicationFocus(bool focused) {
    // Walks a copy because a handler may enable or disable components; the alive check skips those
    // destroyed by an earlier handler.
    std::vector<Component*> list = impl_->enabled;
    for (Component* c : list)
        if (c && c->alive()) c->OnApplicationFocus(focused);
}

void Engine::SendApplicationPause(bool paused) {
    std::vector<Component*> list = impl_->enabled;
    for (Component* c : list)
        if (c && c->alive()) c->OnApplicationPause(paused);
}

void Engine::Shutdown() {
    Impl& m = *impl_;
    for (Scene* scene : {m.active.get(), m.persistent.get()}) {
        if (!scene) continue;
        while (!scene->roots_.empty()) ComponentLifecycle::DestroyNow(scene->roots_.front());
    }
    // What is still queued is dropped, not run: the scenes' objects are already gone.
    m.pendingDestroy.clear();
    m.pendingComponentDestroy.clear();
    for (auto& r : m.routines) m.DestroyRoutine(r.handle);
    m.routines.clear();
    m.delayed.clear();
    m.enabled.clear();
    m.enabledHooks.clear();
    Resources::ClearCache();
}

// Start runs once, just before a component's first hook of the frame loop. False when Start
// disabled or destroyed it (entries and their hooks stay by index: Start may enable others).
bool Engine::Impl::StartIfNeeded(size_t i, Component* c) {
    if (c->started_) return true;
    // Set before the call, so that Start cannot be entered twice for the same component.
    c->started_ = true;
    enabledHooks[i] &= static_cast<uint8_t>(~kAwaitsStart);
    c->Start();
    // The slot is read again through the index, since Start may have grown the list or emptied
    // this entry.
    return enabled[i] == c;
}

void Engine::Impl::RunFixedSteps() {
    // The count is fixed up front, so components enabled during the pass wait for the next one.
    const size_t n = enabled.size();
    for (size_t i = 0; i < n; ++i) {
        // A component without FixedUpdate is not started here; its Start waits for RunUpdates.
        if (!(enabledHooks[i] & Component::kFixedUpdate)) continue;
        Component* c = enabled[i];
        if (!c || !StartIfNeeded(i, c)) continue;
        c->FixedUpdate();
    }
}

void Engine::Impl::RunUpdates() {
    const size_t n = enabled.size();
    for (size_t i = 0; i < n; ++i) {
        // Copied before Start, which may grow the array. Components without Update also come
        // through here, just to be started.
        const uint8_t hooks = enabledHooks[i];
        if (!(hooks & (Component::kUpdate | kAwaitsStart))) continue;
        Component* c = enabled[i];
        if (!c || !StartIfNeeded(i, c)) continue;
        if (hooks & Component::kUpdate) c->Update();
    }
}

void Engine::Impl::RunLateUpdates() {
    const size_t n = enabled.size();
    for (size_t i = 0; i < n; ++i) {
        if (!(enabledHooks[i] & Component::kLateUpdate)) continue;
        Component* c = enabled[i];
        // Does not start anything: a component enabled too late for this frame's RunUpdates gets
        // its first LateUpdate after it has been started.
        if (c && c->started_) c->LateUpdate();
    }
}

void Engine::Impl::CompactEnabled() {
    if (!enabledDirty) return;
    size_t w = 0;
    for (size_t r = 0; r < enabled.size(); ++r) {
        if (!enabled[r]) continue;
        // Each component's stored index must follow its move. From [A, null, B], B goes from slot
        // 2 to slot 1 and the order is kept.
        enabled[r]->updateSlot_ = static_cast<int>(w);
        enabledHooks[w] = enabledHooks[r];
        enabled[w++] = enabled[r];
    }
    enabled.resize(w);
    enabledHooks.resize(w);
    enabledDirty = false;
}

void Engine::Impl::FlushDestroys() {
    // Destroying may queue more (OnDestroy destroying others); run until nothing is left.
    // One at a time from the front: destroying an object also drops its queued descendants.
    while (!pendingDestroy.empty() || !pendingComponentDestroy.empty()) {
        if (!pendingComponentDestroy.empty()) {
            Component* c = pendingComponentDestroy.front();
            // Taken off the queue before it is destroyed, since destruction may itself change the
            // queue.
            pendingComponentDestroy.erase(pendingComponentDestroy.begin());
            ComponentLifecycle::DestroyComponentNow(c);
            continue;
        }
        GameObject* g = pendingDestroy.front();
        pendingDestroy.erase(pendingDestroy.begin());
        ComponentLifecycle::DestroyNow(g);
    }
}

void Engine::Impl::PerformSceneLoad() {
    // The request is cleared first, so that a load asked for by a hook or builder below is not
    // wiped out.
    loadPending = false;
    std::string name = std::move(pendingLoad);
    pendingLoad.clear();

    std::vector<SystemEntry> systems = self->systems_;
    // Systems hear of the unload while the old scene's objects still exist. Objects in the
    // persistent scene are left alone.
    for (auto& s : systems) s.system->SceneUnloading();
    while (!active->roots_.empty()) ComponentLifecycle::DestroyNow(active->roots_.front());
    // Flushed before the old scene is replaced, so pending destroys do not carry over into the new
    // one.
    FlushDestroys();
    CompactEnabled();
    active = std::make_unique<Scene>(name, self);
    timeScale = 1.0f;  // every load starts at normal speed

    if (auto b = builders.find(name); b != builders.end()) {
        // Copied, so the function stays valid even if it registers another builder under its own
        // name.
        SceneBuilder builder = b->second;
        builder(*active);
        return;
    }
    auto doc = Resources::LoadJson("Scenes/" + name);
    // By now the old scene is gone, so a missing document leaves an empty active scene with the
    // requested name.
    if (!doc) {
        Log::Error("scene '" + name + "' not found");
        return;
    }
    BuildSceneDocument(*active, doc);
}

// Time.
float Time::deltaTime() {
    auto* m = CurrentImplOrNull();
    if (!m) return 0;
    return m->inFixedStep ? m->fixedDeltaTime : m->deltaTime;
}
float Time::unscaledDeltaTime() {
    auto* m = CurrentImplOrNull();
    return m ? m->unscaledDeltaTime : 0;
}
float Time::timeScale() {
    auto* m = CurrentImplOrNull();
    return m ? m->timeScale : 1;
}
// Negative scales become zero. Unlike the getters, which fall back to defaults, the setters abort
// when no engine is running.
void Time::SetTimeScale(float scale) { CurrentImpl().timeScale = scale < 0 ? 0 : scale; }
double Time::time() {
    auto* m = CurrentImplOrNull();
    return m ? m->time : 0;
}
double Time::unscaledTime() {
    auto* m = CurrentImplOrNull();
    return m ? m->unscaledTime : 0;
}
float Time::fixedDeltaTime() {
    auto* m = CurrentImplOrNull();
    return m ? m->fixedDeltaTime : 1.0f / 60.0f;
}
void Time::SetFixedDeltaTime(float seconds) {
    // Zero or less is ignored, because Frame subtracts this value to use up accumulated time.
    if (seconds > 0) CurrentImpl().fixedDeltaTime = seconds;
}
bool Time::inFixedStep() {
    auto* m = CurrentImplOrNull();
    return m && m->inFixedStep;
}
uint64_t Time::frameCount() {
    auto* m = CurrentImplOrNull();
    return m ? m->frameCount : 0;
}

}  // namespace engine
