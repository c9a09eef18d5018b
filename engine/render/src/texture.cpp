/*
 * Keeps texture images in memory and names them by id, with a version that rises on change so
 * users can tell when their copy is stale. Images come from AddTexture directly or from
 * LoadTexture, which decodes a file and remembers the result by path. Entries are not removed, so
 * an id stays valid once given out.
 */
#include "engine/render/texture.h"

#include <map>
#include <stb_image.h>
#include <string>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {
struct Entry {
    PixelImage image;
    uint64_t version = 1;
};
struct Store {
    std::vector<Entry> entries;  // id - 1
    // The transparent comparator lets a string_view be looked up without building a string.
    std::map<std::string, TextureId, std::less<>> byPath;
};
Store& store() {
    static Store s;
    return s;
}
}  // namespace

TextureId AddTexture(PixelImage image) {
    store().entries.push_back({std::move(image), 1});
    // The size after the push is the new id: the first image gets 1 and sits at index 0.
    return static_cast<TextureId>(store().entries.size());
}

void UpdateTexture(TextureId id, PixelImage image) {
    if (id == kNoTexture || id > store().entries.size()) return;
    Entry& e = store().entries[id - 1];
    e.image = std::move(image);
    ++e.version;
}

const PixelImage* TextureImage(TextureId id) {
    if (id == kNoTexture || id > store().entries.size()) return nullptr;
    // The pointer holds only until AddTexture next grows the vector.
    return &store().entries[id - 1].image;
}

// Writing through this pointer leaves the version alone; call MarkTextureEdited afterwards.
PixelImage* EditTextureImage(TextureId id) {
    if (id == kNoTexture || id > store().entries.size()) return nullptr;
    return &store().entries[id - 1].image;
}

void MarkTextureEdited(TextureId id) {
    if (id == kNoTexture || id > store().entries.size()) return;
    ++store().entries[id - 1].version;
}

uint64_t TextureVersion(TextureId id) {
    // Real versions start at 1, so 0 cannot be mistaken for one.
    if (id == kNoTexture || id > store().entries.size()) return 0;
    return store().entries[id - 1].version;
}

TextureId LoadTexture(std::string_view path) {
    if (path.empty()) return kNoTexture;
    if (auto it = store().byPath.find(path); it != store().byPath.end()) return it->second;
    TextureId id = kNoTexture;
    if (auto file = Resources::Locate(path, {".png", ".jpg"})) {
        int w = 0, h = 0, channels = 0;
        // Asking for 4 channels makes stb convert, so the buffer is w * h * 4 bytes whatever the
        // file holds.
        if (stbi_uc* pixels = stbi_load(file->string().c_str(), &w, &h, &channels, 4)) {
            PixelImage image;
            image.width = w;
            image.height = h;
            image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
            stbi_image_free(pixels);
            id = AddTexture(std::move(image));
        } else {
            Log::Error("texture " + std::string(path) + ": " + stbi_failure_reason());
        }
    } else {
        Log::Error("texture " + std::string(path) + " not found");
    }
    // Failures are remembered too, so a missing file is searched for and logged once per path.
    store().byPath.emplace(std::string(path), id);
    return id;
}

}  // namespace engine
