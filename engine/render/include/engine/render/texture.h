#pragma once
// Images on the CPU, named by small ids, in the running engine's store; drawing uploads them when
// first used. Headless runs keep them on the CPU only. Ids belong to the engine that made them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using TextureId = uint32_t;
constexpr TextureId kNoTexture = 0;  // draws as plain white

enum class PixelFormat : uint8_t {
    Rgba8,
    Alpha8,  // one byte a pixel: coverage, tinting the vertex colour (a font's glyphs)
};

// Named apart from the interface's Image component: both live in namespace engine.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows from the top, 4 bytes a pixel
    bool smooth = true;         // linear filtering; false for pixel art
};

// Pixels another owner keeps alive (an interface picture, a font's atlas), drawn without a copy.
struct BorrowedPixels {
    int width = 0;
    int height = 0;
    const uint8_t* pixels = nullptr;  // rows from the top
    PixelFormat format = PixelFormat::Rgba8;
    bool smooth = true;
    // Drawn near their own size, so no mip levels: the interface's look.
    bool mipmaps = false;
    // v = 0 is the top row, as interface meshes count; world meshes count v from the bottom row.
    bool vFromTop = true;
};

// What an upload reads: an owned image or borrowed pixels. `pixels` is null for unknown ids.
struct TextureSource {
    int width = 0;
    int height = 0;
    const uint8_t* pixels = nullptr;
    PixelFormat format = PixelFormat::Rgba8;
    bool smooth = true;
    bool mipmaps = true;
    bool vFromTop = false;
};

// An image file of content ("Sprites/marker" is content/Sprites/marker.png), cached by path.
// kNoTexture (with a log line, once) when it cannot be read.
TextureId LoadTexture(std::string_view path);
// An image made in code; it lives as long as the engine.
TextureId AddTexture(PixelImage image);
// Pixels whose owner keeps them unchanged, or calls MarkTextureEdited after changing them, until
// it releases the id.
TextureId AddBorrowedTexture(const BorrowedPixels& pixels);
// Forgets a texture (its GPU copies go at the next collection); the id is not given out again.
void ReleaseTexture(TextureId id);
// Replaces the pixels of a texture made in code (the GPU copy follows).
void UpdateTexture(TextureId id, PixelImage image);
const PixelImage* TextureImage(TextureId id);
// Pixels of a texture made in code, to change in place (an atlas gaining a glyph); call
// MarkTextureEdited afterwards so the GPU copy follows. Null for unknown ids.
PixelImage* EditTextureImage(TextureId id);
void MarkTextureEdited(TextureId id);
// 0 for unknown or released ids.
uint64_t TextureVersion(TextureId id);
TextureSource TextureSourceOf(TextureId id);

// The one picture decoder (PNG, JPEG): RGBA rows from the top, or nullopt with the reason.
std::optional<PixelImage> DecodePictureFile(const std::filesystem::path& file, std::string* error = nullptr);

}  // namespace engine
