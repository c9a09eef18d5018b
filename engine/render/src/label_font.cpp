/*
 * Bakes one fixed font into a texture atlas and gives the quad and advance of single characters.
 * Get loads it on the first call and returns null on that and later calls if loading failed. Sizes
 * are in cap heights, so a caller scales them by the height it wants for a capital letter.
 */
#include "label_font.h"

#include <fstream>
#include <iterator>
#include <stb_truetype.h>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {
constexpr int kAtlasSize = 512;
constexpr float kBakeHeight = 56.0f;
// Codes 32 to 126, the printable ASCII characters.
constexpr int kFirst = 32, kCount = 95;
}  // namespace

const LabelFont* LabelFont::Get() {
    static LabelFont font;
    static const bool ok = font.Load();
    return ok ? &font : nullptr;
}

bool LabelFont::Load() {
    const auto file = Resources::Locate("Fonts/DejaVuSans-Bold", {".ttf"});
    if (!file) {
        Log::Error("labels: font Fonts/DejaVuSans-Bold.ttf not found in the content folders");
        return false;
    }
    std::ifstream in(*file, std::ios::binary);
    const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<unsigned char> alpha(static_cast<size_t>(kAtlasSize) * kAtlasSize);
    stbtt_bakedchar baked[kCount];
    // Zero or a negative result means that not all characters fitted, so a partly filled atlas is
    // refused.
    if (stbtt_BakeFontBitmap(data.data(), 0, kBakeHeight, alpha.data(), kAtlasSize, kAtlasSize, kFirst, kCount, baked) <= 0) {
        Log::Error("labels: the font does not fit its atlas");
        return false;
    }
    stbtt_fontinfo info;
    stbtt_InitFont(&info, data.data(), 0);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &y1);
    // Uses the same scale as the bake, so dividing baked pixels by it gives cap heights.
    const float capPixels = static_cast<float>(y1) * stbtt_ScaleForPixelHeight(&info, kBakeHeight);

    Image image;
    image.width = image.height = kAtlasSize;
    image.rgba.resize(alpha.size() * 4);
    for (size_t i = 0; i < alpha.size(); ++i) {
        // Colour stays white and alpha carries the letter's shape, so blended edges do not darken.
        image.rgba[i * 4 + 0] = image.rgba[i * 4 + 1] = image.rgba[i * 4 + 2] = 255;
        image.rgba[i * 4 + 3] = alpha[i];
    }
    atlas_ = AddTexture(std::move(image));

    const float size = static_cast<float>(kAtlasSize);
    for (int i = 0; i < kCount; ++i) {
        const stbtt_bakedchar& b = baked[i];
        GlyphQuad& g = glyphs_[i];
        // Baked offsets run down from the baseline; ours run up, in cap heights.
        g.min = {b.xoff / capPixels, -(b.yoff + static_cast<float>(b.y1 - b.y0)) / capPixels};
        // With capPixels 40, a letter with yoff -40 and 40 rows has its top at 1 and its bottom at
        // 0.
        g.max = {(b.xoff + static_cast<float>(b.x1 - b.x0)) / capPixels, -b.yoff / capPixels};
        // Texture rows were flipped on upload, so v counts from the atlas bottom.
        g.uvRect = {b.x0 / size, 1.0f - b.y1 / size, b.x1 / size, 1.0f - b.y0 / size};
        g.advance = b.xadvance / capPixels;
    }
    return true;
}

bool LabelFont::Glyph(char c, GlyphQuad& out) const {
    // 'A' is 65 and gives index 33. Characters outside the range return false and leave out
    // untouched.
    const int i = static_cast<unsigned char>(c) - kFirst;
    if (i < 0 || i >= kCount) return false;
    out = glyphs_[i];
    return true;
}

float LabelFont::Advance(char c) const {
    GlyphQuad g;
    // '?' lies inside the baked range, so this recursion ends after one step.
    return Glyph(c, g) ? g.advance : Advance('?');
}

}  // namespace engine
