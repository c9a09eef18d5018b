#pragma once
// The frame loop. One Engine runs on a thread at a time; the app and the test harness each make
// one, and two games may run side by side on two threads.
//
// A frame: fixed steps (FixedUpdate, then each system's FixedStep), Update (Start first for a
// behaviour's first frame), routines, delayed calls, systems' Update, LateUpdate, systems'
// LateUpdate, Render, end-of-frame routines, deferred destroys, and last a requested scene load.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_local.h"

namespace engine {

class Scene;
class GameObject;
class Component;

// Engine modules (physics, navigation, tweens, drawing ...) hook into the frame through a system.
class System {
public:
    virtual ~System() = default;
    virtual void FixedStep(float /*dt*/) {}
    virtual void BeginFrame() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void Render() {}
    virtual void EndOfFrame() {}
    // The active scene's objects are about to be destroyed by a scene load.
    virtual void SceneUnloading() {}
};

struct EngineConfig {
    float fixedDeltaTime = 1.0f / 60.0f;
    int maxFixedStepsPerFrame = 4;
    float maxDeltaTime = 1.0f / 3.0f;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine running on the calling thread, or null.
    static Engine* Current();

    // This engine's T (see engine_local.h), made on first use.
    template <class T>
    T& Local() {
        const size_t slot = detail::EngineLocalSlot<T>();
        if (slot < locals_.size() && locals_[slot].object) return *static_cast<T*>(locals_[slot].object);
        return *static_cast<T*>(MakeLocal(slot, [] { return static_cast<void*>(new T()); },
                                          [](void* p) { delete static_cast<T*>(p); }));
    }
    template <class T>
    T* LocalIfMade() const {
        const size_t slot = detail::EngineLocalSlot<T>();
        return slot < locals_.size() ? static_cast<T*>(locals_[slot].object) : nullptr;
    }

    // Runs one frame of `deltaSeconds` unscaled time.
    void Frame(float deltaSeconds);
    bool inFrame() const;

    // Systems run in ascending order; the engine does not own them.
    void AddSystem(System* system, int order);
    void RemoveSystem(System* system);
    template <class T>
    T* FindSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.system)) return t;
        return nullptr;
    }
    // Systems the engine owns, kept until it is destroyed.
    template <class T, class... Args>
    T* EmplaceSystem(int order, Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        owned_.push_back(std::move(owned));
        AddSystem(raw, order);
        return raw;
    }

    void SendApplicationFocus(bool focused);
    void SendApplicationPause(bool paused);

    // Destroys every object of every scene, persistent ones included (the end of the run).
    void Shutdown();

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    struct SystemEntry {
        System* system;
        int order;
    };
    std::unique_ptr<Impl> impl_;
    std::vector<SystemEntry> systems_;
    std::vector<SystemEntry> frameSystems_;
    std::vector<std::unique_ptr<System>> owned_;
    struct LocalEntry {
        void* object = nullptr;
        void (*destroy)(void*) = nullptr;
    };
    std::vector<LocalEntry> locals_;
    std::vector<size_t> localOrder_;  // slots in the order they were made
    void* MakeLocal(size_t slot, void* (*make)(), void (*destroy)(void*));
    void DestroyLocals();
    friend struct Impl;
};

template <class T>
T& EngineLocal() {
    return RunningEngine().Local<T>();
}
template <class T>
T* EngineLocalIfMade() {
    Engine* e = RunningEngineOrNull();
    return e ? e->LocalIfMade<T>() : nullptr;
}

}  // namespace engine
