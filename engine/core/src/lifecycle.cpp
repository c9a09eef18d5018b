#include <algorithm>
#include <deque>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine_impl.h"

namespace engine {
namespace {
// Lists a parent before its children. An inactive or dead object cuts off its whole subtree.
void CollectActive(GameObject* g, std::vector<GameObject*>& out) {
    if (!g->activeInHierarchy() || !g->alive()) return;
    out.push_back(g);
    for (Transform* child : g->transform().children()) CollectActive(child->gameObject(), out);
}

// Lists reused from call to call, so that pooled objects switched on and off during play allocate
// nothing. Hooks may switch other objects while a walk runs, so each nesting level has its own
// list; a deque keeps the outer levels' lists in place when a deeper one is added.
// The lists belong to the running engine.
struct ScratchLists {
    std::deque<std::vector<GameObject*>> lists;
    size_t depth = 0;
};
class ScratchList {
public:
    ScratchList() : lists_(EngineLocal<ScratchLists>()) {
        if (lists_.depth == lists_.lists.size()) lists_.lists.emplace_back();
        list_ = &lists_.lists[lists_.depth++];
        list_->clear();
    }
    ~ScratchList() { --lists_.depth; }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;
    std::vector<GameObject*>& operator*() { return *list_; }

private:
    ScratchLists& lists_;
    std::vector<GameObject*>* list_;
};
}  // namespace

void ComponentLifecycle::Enable(Component* c) {
    if (c->enabledCalled_ || !c->alive()) return;
    Engine::Impl* m = CurrentImplOrNull();
    if (!m) return;
    c->enabledCalled_ = true;
    c->updateSlot_ = static_cast<int>(m->enabled.size());
    m->enabled.push_back(c);
    // A class's hooks do not change, so they are read once here.
    m->enabledHooks.push_back(static_cast<uint8_t>((c->frameHooks() & Component::kAllFrameHooks) |
                                                   (c->started_ ? 0 : Engine::Impl::kAwaitsStart)));
    HookScope hooks;
    c->OnEnable();
}

void ComponentLifecycle::Disable(Component* c) {
    if (!c->enabledCalled_) return;
    c->enabledCalled_ = false;
    if (Engine::Impl* m = CurrentImplOrNull()) {
        if (c->updateSlot_ >= 0 && c->updateSlot_ < static_cast<int>(m->enabled.size()) &&
            m->enabled[c->updateSlot_] == c) {
            m->enabled[c->updateSlot_] = nullptr;
            m->enabledHooks[c->updateSlot_] = 0;
            m->enabledDirty = true;
        }
    }
    c->updateSlot_ = -1;
    HookScope hooks;
    c->OnDisable();
}

void ComponentLifecycle::ActivateTree(GameObject* root) { ActivateTrees(std::span<GameObject* const>(&root, 1)); }

void ComponentLifecycle::ActivateTrees(std::span<GameObject* const> roots) {
    if (!CurrentImplOrNull()) return;
    HookScope hooks;
    ScratchList scratch;
    std::vector<GameObject*>& objects = *scratch;
    for (GameObject* root : roots)
        if (root && !root->IsTemplate()) CollectActive(root, objects);
    // Awake on every active object first, so that OnEnable can rely on its neighbours being awake.
    for (GameObject* g : objects) {
        // Walks by index because Awake may add components and reallocate the vector, which would
        // break iterators.
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            // An earlier Awake in this pass may have destroyed this component or switched its
            // object off after the list was made.
            if (c->awoken_ || !c->alive() || !g->activeInHierarchy()) continue;
            c->awoken_ = true;
            c->Awake();
        }
    }
    for (GameObject* g : objects) {
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->awoken_ && c->enabled_ && g->activeInHierarchy() && g->alive()) Enable(c);
        }
    }
}

// Expects the flags to be false already. The stack visits a parent before its children and the
// last child first: A with children B and C gives A, C, B.
void ComponentLifecycle::DeactivateTree(GameObject* root) {
    HookScope hooks;
    ScratchList objectList, stackList;
    std::vector<GameObject*>& objects = *objectList;
    // Objects whose activeInHierarchy just went false: walk every descendant that still has
    // components with OnEnable run.
    std::vector<GameObject*>& stack = *stackList;
    stack.push_back(root);
    while (!stack.empty()) {
        GameObject* g = stack.back();
        stack.pop_back();
        objects.push_back(g);
        for (Transform* child : g->transform().children()) stack.push_back(child->gameObject());
    }
    Engine::Impl* m = CurrentImplOrNull();
    for (GameObject* g : objects) {
        // An OnDisable earlier in the loop may have switched this object on again; its components
        // are then left alone.
        if (g->activeInHierarchy()) continue;
        for (size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            // Stands outside Disable, which returns early for a component that is not enabled, so
            // that routines of such a component stop too.
            if (m) m->StopRoutinesOf(c);
            Disable(c);
        }
    }
}

// The root must have no parent, or it would be listed both as a scene root and as a child. The
// scene pointer is then updated through the tree.
void ComponentLifecycle::MoveToScene(GameObject* root, Scene* scene) {
    if (root->scene() == scene) return;
    if (root->scene()) std::erase(root->scene()->roots_, root);
    scene->roots_.push_back(root);
    Transform::SetSceneTree(root, scene);
}

void ComponentLifecycle::DestroyComponentNow(Component* c) {
    GameObject* g = c->gameObject();
    auto it = std::find_if(g->components_.begin(), g->components_.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it == g->components_.end()) return;
    HookScope hooks;
    if (Engine::Impl* m = CurrentImplOrNull()) m->StopRoutinesOf(c);
    Disable(c);
    // A component that never woke gets no OnDestroy.
    if (c->awoken_) c->OnDestroy();
    // OnDestroy may have added components; find it again.
    it = std::find_if(g->components_.begin(), g->components_.end(),
                      [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != g->components_.end()) g->components_.erase(it);
}

void ComponentLifecycle::DestroyNow(GameObject* object) {
    if (!object) return;
    HookScope hooks;
    // Dead components are refused by Enable, so no hook below can enable one of them again.
    object->MarkDeadTree();
    // Children first, like a tree taken down from the leaves.
    while (!object->transform().children().empty())
        DestroyNow(object->transform().children().back()->gameObject());
    Engine::Impl* m = CurrentImplOrNull();
    // Every component is disabled before the first OnDestroy, so none is still receiving updates
    // while its neighbours are torn down.
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (m) m->StopRoutinesOf(c);
        Disable(c);
    }
    for (size_t i = 0; i < object->components_.size(); ++i) {
        Component* c = object->components_[i].get();
        if (c->awoken_) {
            // Cleared before the call, so that a nested teardown cannot run OnDestroy twice.
            c->awoken_ = false;
            c->OnDestroy();
        }
    }
    object->transform().DetachFromParent();
    if (m) {
        // Drops queued pointers to this object and its components, which would dangle after the
        // delete. This has to come first because the filter reads c->gameObject().
        std::erase(m->pendingDestroy, object);
        std::erase_if(m->pendingComponentDestroy,
                      [object](Component* c) { return c->gameObject() == object; });
    }
    delete object;
}

}  // namespace engine
