/*
 * Looks up objects by name or path and manages which scene is active. Scene::Find covers one scene
 * and includes inactive objects, whereas FindObject covers the active and persistent scenes and
 * skips inactive ones. Scene loads are recorded in the engine's state and carried out at once only
 * outside a frame.
 */
#include "engine/core/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine_impl.h"

namespace engine {
namespace {
// Depth first, parent before children. With activeOnly, an inactive object hides its whole
// subtree.
GameObject* FindByName(GameObject* g, std::string_view name, bool activeOnly) {
    if (activeOnly && !g->activeInHierarchy()) return nullptr;
    if (g->name() == name) return g;
    for (Transform* c : g->transform().children())
        if (GameObject* r = FindByName(c->gameObject(), name, activeOnly)) return r;
    return nullptr;
}
}  // namespace

GameObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        for (GameObject* r : roots_)
            if (GameObject* g = FindByName(r, path, false)) return g;
        return nullptr;
    }
    const std::string_view first = path.substr(0, slash);
    // "A/B" looks for B directly under a root named A. Roots sharing that name are tried in turn
    // until one has the rest of the path.
    for (GameObject* r : roots_)
        if (r->name() == first)
            if (Transform* t = r->transform().Find(path.substr(slash + 1))) return t->gameObject();
    return nullptr;
}

void SceneManager::LoadScene(std::string name) {
    Engine::Impl& m = CurrentImpl();
    // During a frame the load is only noted, so that objects still being updated are not torn
    // down. A second request before it happens replaces the first.
    m.pendingLoad = std::move(name);
    m.loadPending = true;
    if (!m.inFrame) m.PerformSceneLoad();
}

Scene& SceneManager::ActiveScene() { return *CurrentImpl().active; }
const std::string& SceneManager::ActiveSceneName() { return CurrentImpl().active->name(); }

void SceneManager::RegisterBuilder(std::string name, SceneBuilder builder) {
    CurrentImpl().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    Engine::Impl& m = CurrentImpl();
    if (m.builders.find(name) != m.builders.end()) return true;
    return Resources::Exists("Scenes/" + std::string(name));
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsTemplate()) return;
    if (object->transform().parent()) {
        Log::Error("only top-level objects can outlive a scene load: " + object->name());
        return;
    }
    ComponentLifecycle::MoveToScene(object, CurrentImpl().persistent.get());
}

GameObject* FindObject(std::string_view name) {
    Engine::Impl& m = CurrentImpl();
    // The active scene is searched first and wins when both hold the name.
    for (Scene* s : {m.active.get(), m.persistent.get()})
        for (GameObject* r : s->roots())
            if (GameObject* g = FindByName(r, name, true)) return g;
    return nullptr;
}

}  // namespace engine
