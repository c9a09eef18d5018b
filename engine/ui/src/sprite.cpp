/*
 * Hands out shared pictures by path. Load asks the registered pictures first, then those already
 * read, then the known failures, and decodes a PNG when none of them answers.
 */
#include "engine/ui/sprite.h"

#include <stb_image.h>

#include <map>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "sprite_index.h"

namespace engine {
namespace {
struct SpriteCache {
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> loaded, registered;
    std::map<std::string, bool, std::less<>> missing;  // logged once
};
SpriteCache& Cache() {
    static SpriteCache c;
    return c;
}
}  // namespace

std::shared_ptr<const Sprite> Sprites::Load(std::string_view path) {
    SpriteCache& c = Cache();
    if (auto it = c.registered.find(path); it != c.registered.end()) return it->second;
    if (auto it = c.loaded.find(path); it != c.loaded.end()) return it->second;
    // A failed path is not searched for again until ClearCache or Register forgets the failure.
    if (c.missing.count(path)) return nullptr;
    const auto file = Resources::Locate(path, {".png"});
    int w = 0, h = 0, n = 0;
    stbi_uc* pixels = file ? stbi_load(file->string().c_str(), &w, &h, &n, 4) : nullptr;
    if (!pixels) {
        Log::Error("sprite not found or not a PNG: " + std::string(path));
        c.missing.emplace(std::string(path), true);
        return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->path = std::string(path);
    s->width = w;
    s->height = h;
    s->border = ui_detail::IndexedBorder(path, w, h);
    // Four channels were requested, so the buffer holds w * h * 4 bytes whatever the file stores:
    // 2x3 gives 24.
    s->rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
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
    Cache().missing.erase(path);
    // path is moved from here, so its other uses must come before.
    Cache().registered[std::move(path)] = std::move(s);
}

void Sprites::ClearCache() {
    // Registered pictures stay, having no file to come back from. Sprites already handed out live
    // on with their holders, and the next Load makes a new object.
    Cache().loaded.clear();
    Cache().missing.clear();
    ui_detail::ClearSpriteIndex();
}

}  // namespace engine
