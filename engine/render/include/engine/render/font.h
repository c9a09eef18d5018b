#pragma once
// TrueType fonts through stb_truetype, shared by every text drawer: metrics for layout, and glyphs
// rasterised on demand at the whole pixel size they are drawn at, into one single-channel atlas per
// font. Interface labels draw from that atlas directly; world labels copy what they bake into a
// texture of their own (glyph_atlas.h).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// Rows of rectangles packed left to right, top to bottom, a pixel apart.
class AtlasShelf {
public:
    explicit AtlasShelf(int size) : size_(size) {}
    // Room for a w x h box at (x, y); false when full.
    bool Allocate(int w, int h, int& x, int& y);
    void Clear();
    int size() const { return size_; }

private:
    int size_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
};

struct BakedGlyph {
    // The bitmap in the atlas, v counting down from its first row.
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    // Bitmap box relative to the pen, in pixels at the baked size, y down. One empty pixel of
    // margin on each side is part of the box, so filtering never cuts the edges.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float bakedSize = 1;
    bool empty = true;
};

class FontAtlas {
public:
    static constexpr int kSize = 2048;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(static_cast<size_t>(kSize) * kSize, 0);
    uint64_t version = 1;     // changes with every new glyph
    uint64_t generation = 1;  // changes when the atlas starts over (earlier glyph boxes are void)
    // Room for a w x h bitmap; false when full.
    bool Allocate(int w, int h, int& x, int& y) { return shelf_.Allocate(w, h, x, y); }
    void Clear();

private:
    AtlasShelf shelf_{kSize};
};

class Font {
public:
    // Cached by resource path (".ttf") for the rest of the run; null, logged once, when missing
    // or not a TrueType font.
    static Font* Get(std::string_view path);
    // The sum of every loaded font's atlas generation.
    static uint64_t AtlasGenerations();
    // The whole pixel size glyphs asked for at `pixelSize` are rasterised at.
    static float PixelBucket(float pixelSize);
    ~Font();

    // Metrics at an em size of `size` units.
    float Ascent(float size) const;
    float Descent(float size) const;  // negative
    float LineHeight(float size) const;
    float LineGap(float size) const;
    // The height of a capital letter ("H").
    float CapHeight(float size) const;
    int GlyphIndex(uint32_t codepoint) const;
    float Advance(int glyph, float size) const;
    float Kern(int left, int right, float size) const;

    // Rasterised at `pixelSize` rounded to whole pixels (bakedSize says which), on first use.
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
    mutable std::unordered_map<int, int> advance_;      // font units
    mutable std::unordered_map<uint64_t, int> kerning_;  // font units; the tables are slow to search
    std::unordered_map<uint64_t, BakedGlyph> baked_;
};

}  // namespace engine
