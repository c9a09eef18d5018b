#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

GlyphAtlas::~GlyphAtlas() = default;

namespace {
// The running engine's world-text atlases, by font path; null for a font that could not be read.
struct GlyphAtlasCache {
    std::map<std::string, std::unique_ptr<GlyphAtlas>, std::less<>> atlases;
};
}  // namespace

GlyphAtlas* GlyphAtlas::Get(std::string_view fontPath) {
    auto& atlases = EngineLocal<GlyphAtlasCache>().atlases;
    if (auto it = atlases.find(fontPath); it != atlases.end()) return it->second.get();
    std::unique_ptr<GlyphAtlas> atlas(new GlyphAtlas());
    if (!atlas->Open(std::string(fontPath))) atlas.reset();
    GlyphAtlas* raw = atlas.get();
    atlases.emplace(std::string(fontPath), std::move(atlas));
    return raw;
}

bool GlyphAtlas::Open(const std::string& path) {
    font_ = Font::Get(path);  // logs when missing
    if (!font_) return false;
    capEm_ = std::max(font_->CapHeight(1.0f), 1e-3f);
    bakePixels_ = Font::PixelBucket(kBakeCapPixels / capEm_);
    ascent_ = font_->Ascent(1.0f) / capEm_;
    descent_ = font_->Descent(1.0f) / capEm_;
    lineGap_ = font_->LineGap(1.0f) / capEm_;

    PixelImage image;
    image.width = image.height = kAtlasSize;
    // White everywhere; the glyphs live in the alpha channel, so colour comes from the vertex.
    image.rgba.assign(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4, 255);
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 0;
    texture_ = AddTexture(std::move(image));
    return true;
}

AtlasGlyph GlyphAtlas::Bake(uint32_t codepoint) {
    AtlasGlyph g;
    const int index = font_->GlyphIndex(codepoint);
    g.advance = font_->Advance(index, 1.0f) / capEm_;
    const BakedGlyph& b = font_->Bake(index, bakePixels_);
    if (b.empty) return g;  // a space
    // The font's atlas may start over later; the bitmap is copied out now, without its margin
    // (the shelf keeps glyphs apart, and the quad then covers the letter alone).
    const FontAtlas& source = font_->atlas();
    const int sx = static_cast<int>(b.u0 * FontAtlas::kSize + 0.5f) + 1, sy = static_cast<int>(b.v0 * FontAtlas::kSize + 0.5f) + 1;
    const int w = static_cast<int>(b.x1 - b.x0) - 2, h = static_cast<int>(b.y1 - b.y0) - 2;
    int ax = 0, ay = 0;
    if (!shelf_.Allocate(w + 1, h + 1, ax, ay)) {  // two empty pixels between letters, as filtering wants
        if (!fullReported_) Log::Error("font atlas is full; further new letters are left out");
        fullReported_ = true;
        return g;
    }
    PixelImage* image = EditTextureImage(texture_);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image->rgba[(static_cast<size_t>(ay + y) * kAtlasSize + static_cast<size_t>(ax + x)) * 4 + 3] =
                source.pixels[static_cast<size_t>(sy + y) * FontAtlas::kSize + static_cast<size_t>(sx + x)];
    MarkTextureEdited(texture_);

    // Bitmap boxes run down from the baseline; ours run up, in cap heights.
    const float toCap = 1.0f / (b.bakedSize * capEm_);
    g.min = {(b.x0 + 1) * toCap, -(b.y1 - 1) * toCap};
    g.max = {(b.x1 - 1) * toCap, -(b.y0 + 1) * toCap};
    // Rows are flipped on upload, so v counts from the atlas bottom.
    const float size = static_cast<float>(kAtlasSize);
    g.uvRect = {static_cast<float>(ax) / size, 1.0f - static_cast<float>(ay + h) / size, static_cast<float>(ax + w) / size,
                1.0f - static_cast<float>(ay) / size};
    g.visible = true;
    return g;
}

const AtlasGlyph& GlyphAtlas::Glyph(uint32_t codepoint) {
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    return glyphs_.emplace(codepoint, Bake(codepoint)).first->second;
}

float GlyphAtlas::Kerning(uint32_t left, uint32_t right) const {
    return font_->Kern(font_->GlyphIndex(left), font_->GlyphIndex(right), 1.0f) / capEm_;
}

float GlyphAtlas::LineWidth(std::string_view utf8) {
    float width = 0.0f;
    uint32_t previous = 0;
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t c = NextCodepoint(utf8, i);
        if (c == '\n') break;
        if (previous) width += Kerning(previous, c);
        width += Glyph(c).advance;
        previous = c;
    }
    return width;
}

}  // namespace engine
