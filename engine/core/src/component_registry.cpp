/*
 * Finds component types by name and by C++ type. byName owns the entries and byType points into
 * them, which holds because std::map never moves its nodes and nothing here erases one.
 */
#include "engine/core/component_registry.h"

#include <map>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {
struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};
Registry& registry() {
    // Built on first use, so registration from static initializers elsewhere works in whatever
    // order they run.
    static Registry r;
    return r;
}
}  // namespace

void ComponentRegistry::Add(ComponentType type) {
    Registry& r = registry();
    if (auto it = r.byName.find(type.name); it != r.byName.end()) {
        // The first registration stays in force; repeating the same type is silent.
        if (it->second.cppType != type.cppType) Log::Error("component type name registered twice: " + type.name);
        return;
    }
    auto [it, ok] = r.byName.emplace(type.name, std::move(type));
    r.byType[it->second.cppType] = &it->second;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    Registry& r = registry();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index cppType) {
    Registry& r = registry();
    auto it = r.byType.find(cppType);
    return it == r.byType.end() ? nullptr : it->second;
}

}  // namespace engine
