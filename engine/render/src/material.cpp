#include "engine/render/material.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {
std::map<std::string, std::shared_ptr<const Material>, std::less<>>& cache() {
    static std::map<std::string, std::shared_ptr<const Material>, std::less<>> c;
    return c;
}
}  // namespace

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
    if (!doc) return nullptr;  // Resources logged it
    auto material = std::make_shared<const Material>(MaterialFromDocument(*doc, std::string(path)));
    cache().emplace(std::string(path), material);
    return material;
}

void ClearMaterialCache() { cache().clear(); }

}  // namespace engine
