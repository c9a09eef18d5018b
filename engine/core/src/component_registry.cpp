#include "engine/core/component_registry.h"

#include <map>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine {
namespace {
struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};
// The C++ component types are the same for every engine in the process, so the table is shared;
// the lock lets two games register theirs from two threads. Entries are never removed, so the
// pointers handed out stay valid.
std::shared_mutex gLock;
Registry gRegistry;
}  // namespace

void ComponentRegistry::Add(ComponentType type) {
    std::unique_lock lock(gLock);
    Registry& r = gRegistry;
    if (auto it = r.byName.find(type.name); it != r.byName.end()) {
        if (it->second.cppType != type.cppType) Log::Error("component type name registered twice: " + type.name);
        return;
    }
    auto [it, ok] = r.byName.emplace(type.name, std::move(type));
    r.byType[it->second.cppType] = &it->second;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) {
    std::shared_lock lock(gLock);
    Registry& r = gRegistry;
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index cppType) {
    std::shared_lock lock(gLock);
    Registry& r = gRegistry;
    auto it = r.byType.find(cppType);
    return it == r.byType.end() ? nullptr : it->second;
}

}  // namespace engine
