#pragma once
// Component classes register under their type name and describe their fields once:
//   template <class F> void Fields(F& f) { Base::Fields(f); f("speed", speed); f("target", target); }
// Prefab documents then name the type and give field values; copies write fields back out.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/component.h"
#include "engine/core/json_fwd.h"
#include "engine/json/record.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::type_index cppType = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<void(Component&, const Json&, JsonReadContext&)> read;
    std::function<void(const Component&, Json&, JsonWriteContext&)> write;
};

namespace ComponentRegistry {
void Add(ComponentType type);
const ComponentType* Find(std::string_view name);
const ComponentType* Find(std::type_index cppType);

template <class T>
void Register(std::string name) {
    ComponentType t;
    t.name = std::move(name);
    t.cppType = typeid(T);
    t.create = [] { return std::make_unique<T>(); };
    t.read = [](Component& c, const Json& j, JsonReadContext& ctx) {
        ReadJsonValue(j, static_cast<T&>(c), ctx);
    };
    t.write = [](const Component& c, Json& j, JsonWriteContext& ctx) {
        WriteJsonValue(j, static_cast<const T&>(c), ctx);
    };
    Add(std::move(t));
}
}  // namespace ComponentRegistry

// Field helper for components that have no fields of their own.
struct NoFields {
    template <class F>
    void Fields(F&) {}
};

}  // namespace engine
