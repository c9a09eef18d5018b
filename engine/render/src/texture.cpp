/*
 * Stores the engine's textures and hands out ids for them, with pixels either owned here or
 * borrowed from the caller. A version number rises with each update so that users of a texture can
 * tell when their copy is out of date. LoadTexture adds a cache by path on top of AddTexture.
 */
#include "engine/render/texture.h"

#include <map>
#include <stb_image.h>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {
struct Entry {
    PixelImage image;
    BorrowedPixels borrowed;  // used when `borrowed.pixels` is set
    uint64_t version = 1;     // 0 once released
};
// The running engine's textures: ids index its entries, so an id of one engine means nothing
// to another.
struct TextureStore {
    // Entries are blanked on release but not removed, so ids stay valid as indices and are not
    // reused.
    std::vector<Entry> entries;  // id - 1
    std::map<std::string, TextureId, std::less<>> byPath;
};
TextureStore& Store() { return EngineLocal<TextureStore>(); }

// The pointer leads into a vector, so adding a texture may invalidate it; do not keep it across an
// add.
Entry* Find(TextureId id) {
    TextureStore& s = Store();
    if (id == kNoTexture || id > s.entries.size()) return nullptr;
    Entry& e = s.entries[id - 1];
    return e.version ? &e : nullptr;
}
}  // namespace

TextureId AddTexture(PixelImage image) {
    TextureStore& s = Store();
    s.entries.push_back({std::move(image), {}, 1});
    return static_cast<TextureId>(s.entries.size());
}

TextureId AddBorrowedTexture(const BorrowedPixels& pixels) {
    // The pixels are not copied: their memory has to outlive the texture's use.
    TextureStore& s = Store();
    s.entries.push_back({{}, pixels, 1});
    return static_cast<TextureId>(s.entries.size());
}

void ReleaseTexture(TextureId id) {
    if (Entry* e = Find(id)) *e = Entry{{}, {}, 0};
}

void UpdateTexture(TextureId id, PixelImage image) {
    Entry* e = Find(id);
    if (!e || e->borrowed.pixels) return;
    e->image = std::move(image);
    ++e->version;
}

const PixelImage* TextureImage(TextureId id) {
    const Entry* e = Find(id);
    return e && !e->borrowed.pixels ? &e->image : nullptr;
}

// Editing through this pointer leaves the version as it is; call MarkTextureEdited afterwards to
// make the change known.
PixelImage* EditTextureImage(TextureId id) {
    Entry* e = Find(id);
    return e && !e->borrowed.pixels ? &e->image : nullptr;
}

void MarkTextureEdited(TextureId id) {
    if (Entry* e = Find(id)) ++e->version;
}

uint64_t TextureVersion(TextureId id) {
    const Entry* e = Find(id);
    return e ? e->version : 0;
}

TextureSource TextureSourceOf(TextureId id) {
    const Entry* e = Find(id);
    if (!e) return {};
    if (const BorrowedPixels& b = e->borrowed; b.pixels)
        return {b.width, b.height, b.pixels, b.format, b.smooth, b.mipmaps, b.vFromTop};
    const PixelImage& i = e->image;
    return {i.width, i.height, i.rgba.empty() ? nullptr : i.rgba.data(), PixelFormat::Rgba8, i.smooth, true, false};
}

std::optional<PixelImage> DecodePictureFile(const std::filesystem::path& file, std::string* error) {
    int w = 0, h = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, so a 2 by 2 picture gives 16 bytes; channels
    // receives the file's own count.
    stbi_uc* pixels = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        if (error) *error = stbi_failure_reason();
        return std::nullopt;
    }
    PixelImage image;
    image.width = w;
    image.height = h;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(pixels);
    return image;
}

TextureId LoadTexture(std::string_view path) {
    if (path.empty()) return kNoTexture;
    TextureStore& s = Store();
    if (auto it = s.byPath.find(path); it != s.byPath.end()) return it->second;
    TextureId id = kNoTexture;
    if (auto file = Resources::Locate(path, {".png", ".jpg"})) {
        std::string error;
        if (auto image = DecodePictureFile(*file, &error))
            id = AddTexture(std::move(*image));
        else
            Log::Error("texture " + std::string(path) + ": " + error);
    } else {
        Log::Error("texture " + std::string(path) + " not found");
    }
    // Failures are cached too, so a missing or broken file is searched for and logged once per
    // path.
    s.byPath.emplace(std::string(path), id);
    return id;
}

}  // namespace engine
