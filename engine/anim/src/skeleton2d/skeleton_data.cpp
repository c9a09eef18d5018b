/*
 * Finds the parts of skeleton data by name and loads that data through a per-engine cache keyed by
 * path. The first request for a path reads and parses its JSON, and later ones share the same
 * const object. Name searches are linear and report a miss as -1 or null, or as the default
 * duration for a mix.
 */
#include "engine/anim/skeleton2d/skeleton_data.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine::skeleton2d {
namespace {
// The first match wins when a name is repeated.
template <class T>
int IndexOf(const std::vector<T>& list, std::string_view name) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].name == name) return static_cast<int>(i);
    return -1;
}

// The running engine's loaded skeletons by path.
struct SkeletonDataCache {
    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byPath;
};
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    return EngineLocal<SkeletonDataCache>().byPath;
}
}  // namespace

int SkeletonData::FindBone(std::string_view name) const { return IndexOf(bones, name); }
int SkeletonData::FindSlot(std::string_view name) const { return IndexOf(slots, name); }
int SkeletonData::FindEvent(std::string_view name) const { return IndexOf(events, name); }

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    const int i = IndexOf(animations, name);
    // Points into the vector, so it is good only while this SkeletonData lives.
    return i < 0 ? nullptr : &animations[static_cast<size_t>(i)];
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view name) const {
    for (const auto& s : skins)
        if (s->name() == name) return s;
    return nullptr;
}

std::shared_ptr<const Skin> SkeletonData::defaultSkin() const { return FindSkin("default"); }

// Direction counts: an entry from "walk" to "run" does not serve "run" to "walk", which gets
// defaultMix unless it has an entry of its own.
float SkeletonData::MixDuration(std::string_view from, std::string_view to) const {
    for (const MixData& m : mixes)
        if (m.from == from && m.to == to) return m.duration;
    return defaultMix;
}

std::shared_ptr<const SkeletonData> LoadSkeletonData(std::string_view path) {
    auto& cache = Cache();
    // A hit may hold null from an earlier failed load, and null is then returned without logging.
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::shared_ptr<const SkeletonData> data;
    if (auto doc = Resources::LoadJson(path)) {
        std::vector<std::string> errors;
        data = ParseSkeletonData(*doc, std::string(path), errors);
        for (const std::string& e : errors) Log::Error("skeleton " + e);
    } else {
        Log::Error("skeleton " + std::string(path) + ": no such skeleton data");
    }
    // Missing data is remembered too, so that a bad path logs once.
    cache.emplace(std::string(path), data);
    return data;
}

// Components that hold the data keep it alive through their own shared pointers. The next load of
// a path reads it afresh, including paths remembered as missing.
void ClearSkeletonDataCache() {
    if (auto* c = EngineLocalIfMade<SkeletonDataCache>()) c->byPath.clear();
}

}  // namespace engine::skeleton2d
