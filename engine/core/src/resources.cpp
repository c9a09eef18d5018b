/*
 * Finds content files under the configured roots and turns them into text, JSON documents and
 * prefab templates. LoadPrefab gets its document from LoadJson, which gets the text from LoadText,
 * which has Locate try the roots. Documents given through AddDocument come before files in Exists,
 * LoadText and LoadJson, so they can replace or add content in memory. Parsed documents and
 * templates are kept per engine, while the root list is shared by the whole process under a lock.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <mutex>
#include <shared_mutex>
#include <sstream>

#include "engine/core/engine.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "prefab_builder.h"

namespace engine {
namespace {
struct Cache {
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> documents;  // loaded or added
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> added;
    std::map<std::string, GameObject*, std::less<>> templates;
};
// What one engine has loaded or been given; its templates are objects of that engine.
Cache& cache() { return EngineLocal<Cache>(); }
// Reading needs no engine: with none running, documents are read from disk and not kept.
Cache* cacheIfRunning() { return RunningEngineOrNull() ? &cache() : nullptr; }

// Where content is installed is the same for every game of the process: set at start-up, read by
// every engine, so it is process-wide and locked.
struct ContentRoots {
    std::shared_mutex lock;
    std::shared_ptr<const std::vector<std::filesystem::path>> roots = std::make_shared<std::vector<std::filesystem::path>>();
};
ContentRoots& contentRoots() {
    static ContentRoots r;
    return r;
}
// Hands out the current list as a shared pointer, so a caller can walk it after the lock is
// released even if SetRoots puts a new list in place.
std::shared_ptr<const std::vector<std::filesystem::path>> CurrentRoots() {
    ContentRoots& r = contentRoots();
    std::shared_lock lock(r.lock);
    return r.roots;
}
}  // namespace

// Caches are left alone: a document or template already loaded keeps its old content until
// ClearCache or AddDocument drops it.
void Resources::SetRoots(std::vector<std::filesystem::path> roots) {
    auto next = std::make_shared<const std::vector<std::filesystem::path>>(std::move(roots));
    ContentRoots& r = contentRoots();
    std::unique_lock lock(r.lock);
    r.roots = std::move(next);
}
std::vector<std::filesystem::path> Resources::Roots() { return *CurrentRoots(); }

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    if (path.find(':') != std::string_view::npos) return false;  // drive letters and URLs
    size_t start = 0;
    while (start <= path.size()) {
        // The last part has no slash after it, so the end is clamped to the path's size. For
        // "ui/hud" the parts are "ui" and "hud", then start is 7, past size 6, and the loop ends;
        // "ui//hud" is refused for its empty middle part.
        const size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path,
                                                       std::initializer_list<std::string_view> extensions) {
    if (!IsSafePath(path)) return std::nullopt;
    const auto roots = CurrentRoots();
    // Roots are the outer loop, so an earlier root wins whatever the extension: with roots A, B
    // and extensions .png, .jpg the order is A .png, A .jpg, B .png, B .jpg.
    for (const auto& root : *roots) {
        for (std::string_view ext : extensions) {
            std::filesystem::path p = root / (std::string(path) + std::string(ext));
            std::error_code ec;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (Cache* c = cacheIfRunning(); c && c->added.find(path) != c->added.end()) return true;
    return Locate(path, extensions).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!IsSafePath(path)) {
        Log::Error("resource path refused: '" + std::string(path) + "'");
        return std::nullopt;
    }
    if (Cache* c = cacheIfRunning()) {
        // The document was given as parsed JSON, so its text is produced here in compact form; the
        // extensions play no part.
        if (auto a = c->added.find(path); a != c->added.end()) return a->second->dump();
    }
    auto file = Locate(path, extensions);
    if (!file) {
        Log::Error("resource not found: " + std::string(path));
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in && !in.eof()) {
        Log::Error("resource could not be read: " + file->string());
        return std::nullopt;
    }
    return text.str();
}

std::shared_ptr<const Json> Resources::LoadJson(std::string_view path) {
    Cache* c = cacheIfRunning();
    if (c) {
        if (auto a = c->added.find(path); a != c->added.end()) return a->second;
        if (auto d = c->documents.find(path); d != c->documents.end()) return d->second;
    }
    auto text = LoadText(path, {".json"});
    if (!text) return nullptr;
    // The last argument turns exceptions off, and bad input gives a discarded value instead. That
    // result is not cached, so the next call reads the file again.
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error("resource is not valid JSON: " + std::string(path));
        return nullptr;
    }
    auto doc = std::make_shared<const Json>(std::move(parsed));
    if (c) c->documents.emplace(std::string(path), doc);
    return doc;
}

GameObject* Resources::LoadPrefab(std::string_view path) {
    Cache& c = cache();
    if (auto t = c.templates.find(path); t != c.templates.end()) {
        if (t->second && t->second->alive()) return t->second;
        c.templates.erase(t);
    }
    auto doc = LoadJson(path);
    if (!doc) return nullptr;
    PrefabBuilder builder(nullptr);
    GameObject* g = builder.Build(doc, nullptr);
    if (!g) return nullptr;
    builder.Finish();
    c.templates.emplace(std::string(path), g);
    return g;
}

std::string TemplatePath(const GameObject* object) {
    Cache* c = cacheIfRunning();
    if (!c) return {};
    // The map holds template roots, so a child inside a template gives an empty path.
    for (const auto& [path, g] : c->templates)
        if (g == object) return path;
    return {};
}

void Resources::AddDocument(std::string path, Json document) {
    Cache& c = cache();
    // The loaded copy and the template built from it go away, so the next LoadPrefab builds from
    // the new document. Code holding the old document's shared pointer keeps it alive.
    c.documents.erase(path);
    if (auto t = c.templates.find(path); t != c.templates.end()) {
        DestroyImmediate(t->second);
        c.templates.erase(t);
    }
    c.added[std::move(path)] = std::make_shared<const Json>(std::move(document));
}

void Resources::ClearCache() {
    // Looks for an existing cache so that clearing does not create one.
    Cache* found = EngineLocalIfMade<Cache>();
    if (!found) return;
    Cache& c = *found;
    for (auto& [path, g] : c.templates) DestroyImmediate(g);
    c.templates.clear();
    c.documents.clear();
    c.added.clear();
}

}  // namespace engine
