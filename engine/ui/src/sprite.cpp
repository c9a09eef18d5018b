/*
 * Hands out shared sprites by path, either decoded from PNG content or registered from memory, and
 * keeps them for the running engine. A registered picture wins over a file of the same path. Files
 * get their nine-slice border from the sprite index as they load, while registered pictures bring
 * their own.
 */
#include "engine/ui/sprite.h"

#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/texture.h"
#include "sprite_index.h"

namespace engine {
namespace {
struct SpriteCache {
    // Kept apart so that clearing the cache drops only what can be read from content again;
    // registered pictures exist nowhere else.
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> loaded, registered;
    std::map<std::string, bool, std::less<>> missing;  // logged once
};
// The running engine's.
SpriteCache& Cache() { return EngineLocal<SpriteCache>(); }
}  // namespace

std::shared_ptr<const Sprite> Sprites::Load(std::string_view path) {
    SpriteCache& c = Cache();
    if (auto it = c.registered.find(path); it != c.registered.end()) return it->second;
    if (auto it = c.loaded.find(path); it != c.loaded.end()) return it->second;
    // A failed path is not tried again until the cache is cleared or the path is registered.
    if (c.missing.count(path)) return nullptr;
    const auto file = Resources::Locate(path, {".png"});
    std::optional<PixelImage> picture = file ? DecodePictureFile(*file) : std::nullopt;
    if (!picture) {
        Log::Error("sprite not found or not a PNG: " + std::string(path));
        c.missing.emplace(std::string(path), true);
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->path = std::string(path);
    s->width = picture->width;
    s->height = picture->height;
    s->border = ui_detail::IndexedBorder(path, s->width, s->height);
    s->rgba = std::move(picture->rgba);
    c.loaded.emplace(s->path, s);
    return s;
}

void Sprites::Register(std::string path, int width, int height, std::vector<uint8_t> rgba, glm::vec4 border) {
    auto s = std::make_shared<Sprite>();
    s->path = path;
    s->width = width;
    s->height = height;
    s->border = border;
    s->rgba = std::move(rgba);
    // Must come before the next line, which moves the path away.
    Cache().missing.erase(path);
    Cache().registered[std::move(path)] = std::move(s);
}

// Nothing to forget when no engine runs.
void Sprites::ClearCache() {
    if (SpriteCache* c = EngineLocalIfMade<SpriteCache>()) {
        c->loaded.clear();
        c->missing.clear();
    }
    ui_detail::ClearSpriteIndex();
}

}  // namespace engine
