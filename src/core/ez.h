#pragma once
// Small helpers every part of the game leans on: pooled copies, random picks, colours, the scaled
// frame time and debug logging.
//
// A pool is a list of handles to scene objects of one behaviour type; an object is free when it is
// inactive. Pools grow only when every object is in use and never shrink, so play creates nothing.
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"

namespace Brasswick {

template <class T>
using Pool = std::vector<engine::Handle<T>>;

class Ez {
public:
    // The first inactive entry (moved under entry t's parent when setParent, else to the top
    // level), activated; or a copy of entry t appended to the pool. None for an empty pool.
    template <class T>
    static T* GetClone(Pool<T>& list, int t, bool setParent);
    // The first inactive scene entry with that id, moved under `papa` (default: the first entry's
    // parent); or a copy of the first entry with that id (of the first entry when none has it).
    template <class T>
    static T* GetCloneByID(Pool<T>& list, int id, engine::Transform* papa);
    // As GetCloneByID without the id filter; `papa` defaults to entry t's parent.
    template <class T>
    static T* GetCloneWithParent(Pool<T>& list, int t, engine::Transform* papa);
    // Frees every object of the pool (stops the tweens on it, deactivates it).
    template <class T>
    static void Refresh(Pool<T>& list);

    template <class T>
    static T GetRandom(const std::vector<T>& list) {
        if (list.empty()) return T{};
        return list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
    }
    static std::string GetString(const std::vector<std::string>& list) { return list.empty() ? "" : list.front(); }
    // The list must not be empty; an empty one gives "" and a log line.
    static std::string GetRandomString(const std::vector<std::string>& list);
    // n with from <= n < to.
    static int Random(int from, int to) { return engine::Random::Range(from, to); }
    // Between the two, both ends included.
    static float Random(float from, float to) { return engine::Random::Range(from, to); }
    // (r/255, g/255, b/255, 1): the alpha argument is not used.
    static glm::vec4 GetColor(float r, float g, float b, float a);
    // Rebinds an extra body part's bones to the transforms of the same names under `root`.
    static void UpdateRoot(std::vector<engine::Transform*>& bones, engine::Transform*& rootBone,
                           engine::Transform* root);
    static glm::vec2 Lpos(const engine::GameObject* object);
    static void LposY(engine::GameObject* object, float y);
    // Frame time times the game's TIME_SCALE.
    static float TimeMod();

    // Written to the engine log only while CoreGame::DEV is on.
    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    static void LogByte(const std::vector<uint8_t>& bytes);

private:
    static bool IsFree(const engine::GameObject* g) { return !g->activeSelf() || !g->activeInHierarchy(); }
    static void Place(engine::GameObject* g, engine::Transform* parent);
    template <class T>
    static T* Copy(Pool<T>& list, T* source, engine::Transform* parent);
};

// ---- templates ----

template <class T>
T* Ez::Copy(Pool<T>& list, T* source, engine::Transform* parent) {
    if (!source) return nullptr;
    engine::GameObject* copy = engine::Instantiate(source->gameObject(), parent, false);
    if (!copy) return nullptr;
    T* t = copy->GetComponent<T>();
    if (!t) {
        engine::Destroy(copy);
        return nullptr;
    }
    list.push_back(t);
    copy->SetActive(true);
    return t;
}

template <class T>
T* Ez::GetClone(Pool<T>& list, int t, bool setParent) {
    if (list.empty()) return nullptr;
    T* source = (t >= 0 && t < static_cast<int>(list.size())) ? list[t].Get() : nullptr;
    if (!source)
        for (auto& h : list)
            if ((source = h.Get())) break;
    if (!source) return nullptr;
    engine::Transform* parent = source->transform().parent();
    for (auto& h : list) {
        T* e = h.Get();
        if (!e || e->gameObject()->IsTemplate() || !IsFree(e->gameObject())) continue;
        Place(e->gameObject(), setParent ? parent : nullptr);
        e->gameObject()->SetActive(true);
        return e;
    }
    return Copy(list, source, setParent ? parent : nullptr);
}

template <class T>
T* Ez::GetCloneByID(Pool<T>& list, int id, engine::Transform* papa) {
    static_assert(std::is_member_object_pointer_v<decltype(&T::ID)>, "pooled by id: T carries an ID");
    if (list.empty()) return nullptr;
    T* first = nullptr;
    T* firstWithId = nullptr;
    for (auto& h : list) {
        T* e = h.Get();
        if (!e) continue;
        if (!first) first = e;
        if (e->ID == id && !firstWithId) firstWithId = e;
    }
    if (!first) return nullptr;
    if (!papa) papa = first->transform().parent();
    for (auto& h : list) {
        T* e = h.Get();
        // Authored templates are not part of a loaded scene and are never handed out.
        if (!e || e->ID != id || e->gameObject()->IsTemplate() || !IsFree(e->gameObject())) continue;
        Place(e->gameObject(), papa);
        e->gameObject()->SetActive(true);
        return e;
    }
    return Copy(list, firstWithId ? firstWithId : first, papa);
}

template <class T>
T* Ez::GetCloneWithParent(Pool<T>& list, int t, engine::Transform* papa) {
    if (list.empty()) return nullptr;
    T* source = (t >= 0 && t < static_cast<int>(list.size())) ? list[t].Get() : nullptr;
    if (!source)
        for (auto& h : list)
            if ((source = h.Get())) break;
    if (!source) return nullptr;
    if (!papa) papa = source->transform().parent();
    for (auto& h : list) {
        T* e = h.Get();
        if (!e || e->gameObject()->IsTemplate() || !IsFree(e->gameObject())) continue;
        Place(e->gameObject(), papa);
        e->gameObject()->SetActive(true);
        return e;
    }
    T* first = nullptr;
    for (auto& h : list)
        if ((first = h.Get())) break;
    return Copy(list, first, papa);
}

template <class T>
void Ez::Refresh(Pool<T>& list) {
    for (auto& h : list) {
        T* e = h.Get();
        if (!e || e->gameObject()->IsTemplate()) continue;
        e->gameObject()->SetActive(false);
    }
}

}  // namespace Brasswick
