#pragma once
// TrueType fonts through stb_truetype: metrics for layout (no pixels), and glyphs rasterised on
// demand into one atlas per font for drawing.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::ui_detail {

struct BakedGlyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // Bitmap box relative to the pen, in pixels at the baked size, y down.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float bakedSize = 1;
    bool empty = true;
};

class FontAtlas {
public:
    static constexpr int kSize = 2048;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(kSize * kSize, 0);
    uint64_t version = 1;     // changes with every new glyph
    uint64_t generation = 1;  // changes when the atlas starts over (earlier glyph boxes are void)
    // Room for a w x h bitmap; false when full.
    bool Allocate(int w, int h, int& x, int& y);
    void Clear();

private:
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
};

class Font {
public:
    // Cached by resource path (".ttf"); null with a log line when missing.
    static Font* Get(std::string_view path);
    static void ClearCache();
    // The sum of every loaded font's atlas generation.
    static uint64_t AtlasGenerations();
    ~Font();

    // Metrics at an em size of `size` units.
    float Ascent(float size) const;
    float Descent(float size) const;  // negative
    float LineHeight(float size) const;
    int GlyphIndex(uint32_t codepoint) const;
    float Advance(int glyph, float size) const;
    float Kern(int left, int right, float size) const;

    // Rasterised at `pixelSize` rounded to whole pixels; bakedSize says which.
    const BakedGlyph& Bake(int glyph, float pixelSize);
    FontAtlas& atlas() { return atlas_; }
    const std::string& path() const { return path_; }

private:
    Font() = default;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::string path_;
    FontAtlas atlas_;
    mutable std::unordered_map<uint32_t, int> glyphIndex_;
    mutable std::unordered_map<int, int> advance_;  // unscaled
    std::unordered_map<uint64_t, BakedGlyph> baked_;
};

}  // namespace engine::ui_detail
