#pragma once
// Images on the CPU, named by small ids; drawing uploads them when first used. Headless runs keep
// them on the CPU only.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

using TextureId = uint32_t;
constexpr TextureId kNoTexture = 0;  // draws as plain white

// Named apart from the interface's Image component: both live in namespace engine.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows from the top, 4 bytes a pixel
    bool smooth = true;         // linear filtering; false for pixel art
};

// An image file of content ("Sprites/marker" is content/Sprites/marker.png), cached by path.
// kNoTexture (with a log line, once) when it cannot be read.
TextureId LoadTexture(std::string_view path);
// An image made in code; it lives until the program ends.
TextureId AddTexture(PixelImage image);
// Replaces the pixels of a texture made in code (the GPU copy follows).
void UpdateTexture(TextureId id, PixelImage image);
const PixelImage* TextureImage(TextureId id);
// Pixels of a texture made in code, to change in place (an atlas gaining a glyph); call
// MarkTextureEdited afterwards so the GPU copy follows. Null for unknown ids.
PixelImage* EditTextureImage(TextureId id);
void MarkTextureEdited(TextureId id);
uint64_t TextureVersion(TextureId id);

}  // namespace engine
