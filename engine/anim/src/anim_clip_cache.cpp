// Clips and controllers are shared by every animator that names them. The cache remembers the
// document each was parsed from, so a document replaced in Resources is parsed again.
#include <map>

#include "engine/anim/anim_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/json/json.h"

namespace engine {
namespace {

template <class T>
struct CacheEntry {
    // Weak, so the cache does not keep a document alive after its other owners have let go of it.
    std::weak_ptr<const Json> source;
    std::shared_ptr<const T> value;
};

template <class T, class Parse>
std::shared_ptr<const T> Cached(std::map<std::string, CacheEntry<T>, std::less<>>& cache, std::string_view path,
                                const char* what, Parse parse) {
    std::shared_ptr<const Json> doc = Resources::LoadJson(path);
    if (!doc) return nullptr;  // Resources has logged why
    auto it = cache.find(path);
    if (it != cache.end() && it->second.source.lock() == doc) return it->second.value;
    std::vector<std::string> errors;
    std::shared_ptr<const T> value = parse(*doc, std::string(path), errors);
    // Appended in place: GCC 12 misreads the inlined moves of `std::string(what) + " " + e` as
    // out of bounds (-Warray-bounds) in the optimised build.
    for (const std::string& e : errors) {
        std::string message(what);
        message += ' ';
        message += e;
        Log::Error(message);
    }
    cache[std::string(path)] = {doc, value};
    return value;
}

// The running engine's parsed clips and controllers.
struct AnimCaches {
    std::map<std::string, CacheEntry<AnimClip>, std::less<>> clips;
    std::map<std::string, CacheEntry<AnimatorController>, std::less<>> controllers;
};

}  // namespace

std::shared_ptr<const AnimClip> LoadAnimClip(std::string_view path) {
    return Cached(EngineLocal<AnimCaches>().clips, path, "anim clip", [](const Json& doc, std::string name, std::vector<std::string>& errors) {
        return std::make_shared<const AnimClip>(ParseAnimClip(doc, std::move(name), errors));
    });
}

std::shared_ptr<const AnimatorController> LoadAnimatorController(std::string_view path) {
    return Cached(EngineLocal<AnimCaches>().controllers, path, "animator controller",
                  [](const Json& doc, std::string name, std::vector<std::string>& errors) {
                      return std::shared_ptr<const AnimatorController>(
                          ParseAnimatorController(doc, std::move(name), errors));
                  });
}

}  // namespace engine
