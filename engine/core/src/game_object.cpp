/*
 * Keeps a game object's components and active flags, and decides when objects and components are
 * destroyed. Attaching a component or flipping the effective active flag hands over to
 * ComponentLifecycle, which runs the hooks. Destroy takes one of two paths: at once when no frame
 * or hook is running, otherwise the target is marked dead now and queued in the engine's pending
 * lists. New objects are listed as raw pointers in their scene's roots.
 */
#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine_impl.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() {
    // Components go in reverse order of addition; none of their hooks run here.
    while (!components_.empty()) components_.pop_back();
}

Engine* GameObject::engine() const { return scene_ ? scene_->engine() : nullptr; }

GameObject* GameObject::Create(std::string name, Scene* scene) {
    if (!scene) scene = &SceneManager::ActiveScene();
    auto* g = new GameObject(std::move(name), scene);
    scene->roots_.push_back(g);
    return g;
}

void GameObject::SetLayer(int layer) {
    if (layer >= 0 && layer < 32) layer_ = layer;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    if (!IsTemplate() && activeInHierarchy_ && CurrentImplOrNull()) {
        raw->awoken_ = true;
        HookScope hooks;
        raw->Awake();
        // Awake may have destroyed or disabled the component, or switched its object off, so each
        // condition is read again. The hook scope makes such a Destroy wait, which keeps raw valid
        // here.
        if (raw->enabled_ && raw->alive() && activeInHierarchy_) ComponentLifecycle::Enable(raw);
    }
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) {
        Log::Error("unknown component type '" + std::string(typeName) + "'");
        return nullptr;
    }
    auto c = type->create();
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

// The children's own activeSelf_ is left alone: when a parent is switched off and on again, a
// child whose own flag is false stays inactive.
void GameObject::RecomputeActive(bool parentActive) {
    activeInHierarchy_ = parentActive && activeSelf_;
    for (Transform* child : transform_.children()) child->gameObject()->RecomputeActive(activeInHierarchy_);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy_;
    activeSelf_ = active;
    const Transform* p = transform_.parent();
    RecomputeActive(p ? p->gameObject()->activeInHierarchy() : true);
    if (IsTemplate() || !alive()) return;
    // Hooks follow the effective flag: switching on an object under an inactive parent changes
    // activeSelf_ and runs nothing.
    if (!was && activeInHierarchy_) ComponentLifecycle::ActivateTree(this);
    if (was && !activeInHierarchy_) ComponentLifecycle::DeactivateTree(this);
}

void GameObject::MarkDeadTree() {
    for (auto& c : components_) c->MarkDead();
    MarkDead();
    for (Transform* child : transform_.children()) child->gameObject()->MarkDeadTree();
}

void Destroy(GameObject* object) {
    if (!object || !object->alive()) return;
    Engine::Impl* m = CurrentImplOrNull();
    if (!m || (!m->inFrame && m->hookDepth == 0)) {
        DestroyImmediate(object);
        return;
    }
    // Marking the whole tree makes a second Destroy on it or on a child return early, so the
    // object is queued once.
    object->MarkDeadTree();
    m->pendingDestroy.push_back(object);
}

void Destroy(Component* component) {
    if (!component || !component->alive()) return;
    Engine::Impl* m = CurrentImplOrNull();
    if (!m || (!m->inFrame && m->hookDepth == 0)) {
        ComponentLifecycle::DestroyComponentNow(component);
        return;
    }
    component->MarkDead();
    m->pendingComponentDestroy.push_back(component);
}

void DestroyImmediate(GameObject* object) {
    if (!object) return;
    ComponentLifecycle::DestroyNow(object);
}

}  // namespace engine
