/*
 * Loads materials from JSON and keeps one read-only copy per path for the running engine.
 * LoadMaterial looks in that cache first, then has MaterialFromDocument fill a new Material from
 * the document. The colour accessors accept a single property name and report others.
 */
#include "engine/render/material.h"

#include <map>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/json/record.h"

namespace engine {
namespace {
// The running engine's materials by path, and the unknown colour properties already logged.
struct MaterialCache {
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, std::shared_ptr<const Material>, std::less<>> loaded;
    std::set<std::string, std::less<>> reportedProperties;
};
std::map<std::string, std::shared_ptr<const Material>, std::less<>>& cache() { return EngineLocal<MaterialCache>().loaded; }
constexpr std::string_view kBaseColor = "BaseColor";

void ReportUnknownProperty(std::string_view property, const std::string& material) {
    std::set<std::string, std::less<>>& reported = EngineLocal<MaterialCache>().reportedProperties;
    // Names are remembered without their material, so the same wrong name on a second material is
    // not logged again.
    if (reported.contains(property)) return;
    reported.emplace(property);
    Log::Error("material " + material + ": no colour property '" + std::string(property) + "' (only \"BaseColor\")");
}
}  // namespace

bool Material::HasProperty(std::string_view property) { return property == kBaseColor; }

bool Material::SetColor(std::string_view property, Color color) {
    if (!HasProperty(property)) {
        ReportUnknownProperty(property, name);
        return false;
    }
    baseColor = color;
    return true;
}

Color Material::GetColor(std::string_view property) const {
    if (HasProperty(property)) return baseColor;
    ReportUnknownProperty(property, name);
    // An unknown name yields a default-constructed Color, not the material's own.
    return Color{};
}

// Keys that are absent keep the Material defaults, and a null texture counts as absent. Read
// errors are logged under the material's name, and the material is returned all the same.
Material MaterialFromDocument(const Json& document, std::string name) {
    Material m;
    m.name = std::move(name);
    JsonReadContext ctx;
    ctx.path = m.name;
    if (auto it = document.find("BaseColor"); it != document.end()) {
        JsonPathScope scope(ctx, "BaseColor");
        ReadJsonValue(*it, m.baseColor, ctx);
    }
    if (auto it = document.find("texture"); it != document.end() && !it->is_null()) {
        JsonPathScope scope(ctx, "texture");
        ReadJsonValue(*it, m.texture, ctx);
    }
    for (const std::string& e : ctx.errors) Log::Error("material " + e);
    return m;
}

std::shared_ptr<const Material> LoadMaterial(std::string_view path) {
    if (auto it = cache().find(path); it != cache().end()) return it->second;
    auto doc = Resources::LoadJson(path);
    // A failure is not cached, so the next call for this path tries to load it again.
    if (!doc) return nullptr;  // Resources logged it
    auto material = std::make_shared<const Material>(MaterialFromDocument(*doc, std::string(path)));
    cache().emplace(std::string(path), material);
    return material;
}

// Nothing to forget when no engine runs, or none has loaded a material.
void ClearMaterialCache() {
    // Materials still held elsewhere live on through their shared_ptr, while the next load of the
    // same path makes a new object. The list of reported properties is kept.
    if (MaterialCache* c = EngineLocalIfMade<MaterialCache>()) c->loaded.clear();
}

}  // namespace engine
