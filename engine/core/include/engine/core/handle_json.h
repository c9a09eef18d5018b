#pragma once
// How handles read and write in documents: a relative path inside the same document,
// {"resource": "Path"} for a template, or null. See prefab.h.
#include <functional>
#include <type_traits>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/json_fwd.h"
#include "engine/json/context.h"

namespace engine {

namespace handle_json {
// Non-template parts, in prefab.cpp.
bool ReadObjectReference(const Json& j, JsonReadContext& ctx, std::function<void(GameObject*)> assign);
void WriteObjectReference(Json& j, const GameObject* target, JsonWriteContext& ctx);
}  // namespace handle_json

template <class T>
void JsonRead(const Json& j, Handle<T>& h, JsonReadContext& ctx) {
    h = nullptr;
    handle_json::ReadObjectReference(j, ctx, [&h](GameObject* g) {
        if constexpr (std::is_same_v<T, GameObject>)
            h = g;
        else
            h = g ? g->GetComponent<T>() : nullptr;
    });
}

template <class T>
void JsonWrite(Json& j, const Handle<T>& h, JsonWriteContext& ctx) {
    const GameObject* target = nullptr;
    if (T* t = h.Get()) {
        if constexpr (std::is_same_v<T, GameObject>)
            target = t;
        else
            target = t->gameObject();
    }
    handle_json::WriteObjectReference(j, target, ctx);
}

}  // namespace engine
