/*
 * Finds documents by a slash-separated path and keeps them parsed, along with the prefab templates
 * built from them. A request for a prefab goes through LoadJson, which prefers documents added in
 * memory, then parsed ones, then files under the roots. PrefabBuilder then turns the document into
 * a template that later requests share. Failed lookups are not remembered, so a file that appears
 * later is picked up by the next call.
 */
#include "engine/core/resources.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "prefab_builder.h"

namespace engine {
namespace {
// The maps are keyed by the path as requested, without extension. std::less<> lets them be
// searched with a string_view without building a string.
struct Cache {
    std::vector<std::filesystem::path> roots;
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> documents;  // loaded or added
    std::map<std::string, std::shared_ptr<const Json>, std::less<>> added;
    std::map<std::string, GameObject*, std::less<>> templates;
};
Cache& cache() {
    static Cache c;
    return c;
}
}  // namespace

void Resources::SetRoots(std::vector<std::filesystem::path> roots) { cache().roots = std::move(roots); }
const std::vector<std::filesystem::path>& Resources::Roots() { return cache().roots; }

bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    if (path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos) return false;
    if (path.find(':') != std::string_view::npos) return false;  // drive letters and URLs
    size_t start = 0;
    // Checks one part between slashes per pass. The last part ends at path.size(), which moves
    // start past the end and stops the loop. "a/../b" fails on its second part, and "a//b" on an
    // empty one.
    while (start <= path.size()) {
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
    // Roots take precedence over extensions: a file in an earlier root wins even if it matches
    // only the last extension.
    for (const auto& root : cache().roots) {
        for (std::string_view ext : extensions) {
            std::filesystem::path p = root / (std::string(path) + std::string(ext));
            std::error_code ec;
            if (std::filesystem::is_regular_file(p, ec)) return p;
        }
    }
    return std::nullopt;
}

bool Resources::Exists(std::string_view path, std::initializer_list<std::string_view> extensions) {
    // An added document counts as existing whatever extensions are asked for.
    if (cache().added.find(path) != cache().added.end()) return true;
    return Locate(path, extensions).has_value();
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::initializer_list<std::string_view> extensions) {
    if (!IsSafePath(path)) {
        Log::Error("resource path refused: '" + std::string(path) + "'");
        return std::nullopt;
    }
    // Added documents have no file, so their JSON is written back out as text, and the extensions
    // play no part.
    if (auto a = cache().added.find(path); a != cache().added.end()) return a->second->dump();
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
    Cache& c = cache();
    if (auto a = c.added.find(path); a != c.added.end()) return a->second;
    if (auto d = c.documents.find(path); d != c.documents.end()) return d->second;
    auto text = LoadText(path, {".json"});
    if (!text) return nullptr;
    // With exceptions turned off, a syntax error yields a discarded value, tested below.
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error("resource is not valid JSON: " + std::string(path));
        return nullptr;
    }
    auto doc = std::make_shared<const Json>(std::move(parsed));
    c.documents.emplace(std::string(path), doc);
    return doc;
}

GameObject* Resources::LoadPrefab(std::string_view path) {
    Cache& c = cache();
    if (auto t = c.templates.find(path); t != c.templates.end()) {
        // A template destroyed elsewhere is dropped here and built again from its document.
        if (t->second && t->second->alive()) return t->second;
        c.templates.erase(t);
    }
    auto doc = LoadJson(path);
    if (!doc) return nullptr;
    // The null scene makes this a template. Finish has to follow Build, since component fields may
    // refer to objects anywhere in the tree. Only a finished template enters the cache.
    PrefabBuilder builder(nullptr);
    GameObject* g = builder.Build(doc, nullptr);
    if (!g) return nullptr;
    builder.Finish();
    c.templates.emplace(std::string(path), g);
    return g;
}

// Reverse lookup by pointer, linear in the number of templates. An object that is not itself a
// cached template, such as a child of one, gives an empty string.
std::string TemplatePath(const GameObject* object) {
    for (const auto& [path, g] : cache().templates)
        if (g == object) return path;
    return {};
}

// Replaces whatever was known under this path. The parsed file and the template go too, so that
// the next LoadPrefab builds from the new document; template pointers handed out earlier for this
// path must not be used afterwards.
void Resources::AddDocument(std::string path, Json document) {
    Cache& c = cache();
    c.documents.erase(path);
    if (auto t = c.templates.find(path); t != c.templates.end()) {
        DestroyImmediate(t->second);
        c.templates.erase(t);
    }
    c.added[std::move(path)] = std::make_shared<const Json>(std::move(document));
}

// Drops added documents as well, and these cannot be reloaded from disk. The roots stay set.
void Resources::ClearCache() {
    Cache& c = cache();
    for (auto& [path, g] : c.templates) DestroyImmediate(g);
    c.templates.clear();
    c.documents.clear();
    c.added.clear();
}

}  // namespace engine
