/*
 * Loads TrueType fonts through stb_truetype, measures text and bakes glyphs on demand into one
 * atlas per font. Get caches fonts by path. Metrics are scaled from font units on each call, while
 * Bake stores finished bitmaps per glyph and whole pixel size. When the atlas fills up, it and the
 * baked glyphs are dropped together and its generation rises, which tells mesh builders that their
 * coordinates are stale.
 */
#include "font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/resources.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif
#include <stb_truetype.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace engine::ui_detail {

// info points into bytes, so the two must live together and bytes must not change after
// stbtt_InitFont. Moving the unique_ptr is fine, as the Impl itself stays in place.
struct Font::Impl {
    std::string bytes;
    stbtt_fontinfo info{};
    int ascent = 0, descent = 0, lineGap = 0;
};

namespace {
std::map<std::string, std::unique_ptr<Font>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> c;
    return c;
}
// Glyphs are rasterised at the whole pixel size they are drawn at: a glyph scaled from another
// size is soft, and text must stay sharp on every phone size.
float PixelBucket(float pixelSize) { return std::clamp(std::round(pixelSize), 4.0f, 400.0f); }
}  // namespace

// Fills the atlas in rows from left to right with a pixel between neighbours. After a Clear, a 10
// x 12 box goes to (1, 1), the next one starts at x = 12, and the next row at y = 14 if nothing in
// the first is taller. Space is not given back one glyph at a time.
bool FontAtlas::Allocate(int w, int h, int& x, int& y) {
    if (w + 2 > kSize || h + 2 > kSize) return false;
    if (penX_ + w + 1 > kSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kSize) return false;
    x = penX_;
    y = penY_;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

void FontAtlas::Clear() {
    std::fill(pixels.begin(), pixels.end(), 0);
    penX_ = penY_ = 1;
    rowHeight_ = 0;
    // version counts changes to the pixels, generation only the restarts that void earlier
    // coordinates.
    ++version;
    ++generation;
}

Font::~Font() = default;

Font* Font::Get(std::string_view path) {
    if (auto it = Cache().find(path); it != Cache().end()) return it->second.get();
    std::unique_ptr<Font> font;
    if (const auto file = Resources::Locate(path, {".ttf"})) {
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        auto impl = std::make_unique<Impl>();
        impl->bytes = bytes.str();
        const auto* data = reinterpret_cast<const unsigned char*>(impl->bytes.data());
        if (stbtt_InitFont(&impl->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
            stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
            font.reset(new Font());
            font->impl_ = std::move(impl);
            font->path_ = std::string(path);
        }
    }
    if (!font) Log::Error("font not found or unreadable: " + std::string(path));
    Font* raw = font.get();
    // A failed load is stored as null as well, so a missing font is searched for and logged once
    // until ClearCache.
    Cache().emplace(std::string(path), std::move(font));
    return raw;
}

// Destroys the fonts that Get handed out, so callers must drop their pointers and ask again.
void Font::ClearCache() { Cache().clear(); }

uint64_t Font::AtlasGenerations() {
    uint64_t sum = 0;
    for (const auto& [_, font] : Cache())
        if (font) sum += font->atlas_.generation;
    return sum;
}

namespace {
float EmScale(const stbtt_fontinfo& info, float size) { return stbtt_ScaleForMappingEmToPixels(&info, size); }
}  // namespace

float Font::Ascent(float size) const { return static_cast<float>(impl_->ascent) * EmScale(impl_->info, size); }
float Font::Descent(float size) const { return static_cast<float>(impl_->descent) * EmScale(impl_->info, size); }
float Font::LineHeight(float size) const {
    // descent is negative for the part below the baseline, so subtracting it adds. With 1000 units
    // per em, 800 + 200 + 100 = 1100 units make a line of 22 pixels at size 20.
    return static_cast<float>(impl_->ascent - impl_->descent + impl_->lineGap) * EmScale(impl_->info, size);
}

int Font::GlyphIndex(uint32_t cp) const {
    if (auto it = glyphIndex_.find(cp); it != glyphIndex_.end()) return it->second;
    // A character the font lacks gives glyph 0, and that answer is cached too.
    const int g = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(cp));
    glyphIndex_.emplace(cp, g);
    return g;
}

float Font::Advance(int glyph, float size) const {
    auto it = advance_.find(glyph);
    if (it == advance_.end()) {
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&impl_->info, glyph, &adv, &lsb);
        // Kept in unscaled font units, so one entry serves all sizes.
        it = advance_.emplace(glyph, adv).first;
    }
    return static_cast<float>(it->second) * EmScale(impl_->info, size);
}

float Font::Kern(int left, int right, float size) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&impl_->info, left, right)) * EmScale(impl_->info, size);
}

const BakedGlyph& Font::Bake(int glyph, float pixelSize) {
    const float bucket = PixelBucket(pixelSize);
    // The size is at most 400 and fits the low 16 bits, so keys cannot collide: glyph 5 at size 32
    // gives 5 * 65536 + 32 = 327712.
    const uint64_t key = (static_cast<uint64_t>(glyph) << 16) | static_cast<uint64_t>(bucket);
    if (auto it = baked_.find(key); it != baked_.end()) return it->second;
    BakedGlyph b;
    b.bakedSize = bucket;
    const float scale = EmScale(impl_->info, bucket);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    // A glyph without ink, such as a space, takes no atlas room but is still cached.
    if (w > 0 && h > 0) {
        int ax = 0, ay = 0;
        if (!atlas_.Allocate(w + 2, h + 2, ax, ay)) {
            // Full: start over; glyphs are baked again as they are drawn (the drawing pass sees
            // the new generation and rebuilds what it already placed this frame).
            atlas_.Clear();
            // Old entries hold coordinates into the cleared atlas, so they must go with it.
            // References returned by earlier Bake calls end here as well.
            baked_.clear();
            atlas_.Allocate(w + 2, h + 2, ax, ay);
        }
        // The bitmap starts one pixel inside its box, which leaves the blank margin. The row
        // stride is the atlas width, not the glyph's.
        stbtt_MakeGlyphBitmap(&impl_->info, &atlas_.pixels[static_cast<size_t>(ay + 1) * FontAtlas::kSize + static_cast<size_t>(ax + 1)],
                              w, h, FontAtlas::kSize, scale, scale, glyph);
        ++atlas_.version;
        const float inv = 1.0f / FontAtlas::kSize;
        // One pixel of margin on each side keeps filtering from cutting the edges.
        b.u0 = static_cast<float>(ax) * inv;
        b.v0 = static_cast<float>(ay) * inv;
        // Coordinates and corners both include the margin: a glyph 8 pixels wide covers 10 in the
        // atlas and 10 in the quad, so it is drawn unscaled at its baked size.
        b.u1 = static_cast<float>(ax + w + 2) * inv;
        b.v1 = static_cast<float>(ay + h + 2) * inv;
        b.x0 = static_cast<float>(x0 - 1);
        b.y0 = static_cast<float>(y0 - 1);
        b.x1 = static_cast<float>(x1 + 1);
        b.y1 = static_cast<float>(y1 + 1);
        b.empty = false;
    }
    return baked_.emplace(key, b).first->second;
}

}  // namespace engine::ui_detail
