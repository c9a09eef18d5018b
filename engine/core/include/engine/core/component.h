#pragma once
// Components live on game objects. The engine calls their hooks in this order: Awake for every
// active object of a new tree, then OnEnable for each, then Start just before the first Update.
// SetActive runs OnEnable/OnDisable at once; deactivating an object stops its routines.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    const std::string& name() const;

    // Disabled components get no Update; they keep their routines (as an inactive object does not).
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The registered type name, as prefab documents spell it ("" for unregistered classes).
    const std::string& typeName() const;

    // Routines: run now until their first wait; resumed each frame after Update.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Delayed calls by name, in scaled time. They are dropped with their owner.
    void Invoke(std::string name, float seconds, std::function<void()> action);
    void InvokeRepeating(std::string name, float seconds, float interval, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider*) {}
    virtual void OnTriggerStay(Collider*) {}
    virtual void OnTriggerExit(Collider*) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}

    // Which per-frame hooks this class uses; the frame loop skips the others. Override to return
    // a mask of kUpdate | kLateUpdate | kFixedUpdate | kTriggerStay. kTriggerStay is OnTriggerStay,
    // called every physics step for every trigger pair: a fight holds thousands, so the physics
    // only tracks stays for objects with a component that asks for them.
    static constexpr unsigned kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kTriggerStay = 8, kAllFrameHooks = 15;
    virtual unsigned frameHooks() const { return kAllFrameHooks; }

private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentLifecycle;
    friend class PrefabBuilder;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    int updateSlot_ = -1;
};

}  // namespace engine
