/*
 * Reads TrueType fonts through stb_truetype, scales their metrics and packs rasterised glyphs into
 * a one-byte-a-pixel atlas per font. Font::Get loads a font once per path; GlyphIndex, Advance and
 * Kern cache what they look up, and Bake returns a glyph's place in the atlas, drawing it there on
 * first use. Metrics are cached in font units and scaled on each call, while baked glyphs are kept
 * per whole pixel size. A full atlas is wiped and refilled, which makes earlier glyph rectangles
 * stale.
 */
#include "engine/render/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stb_truetype.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

struct Font::Impl {
    // stbtt_fontinfo keeps a pointer into these bytes, so they must stay unchanged and in place as
    // long as info is used.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    // In the font's own units, not pixels; descent is normally negative, being below the baseline.
    int ascent = 0, descent = 0, lineGap = 0, capHeight = 0;
};

namespace {
// The running engine's fonts, by path; null for a path that could not be read.
struct FontCache {
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts;
};
std::map<std::string, std::unique_ptr<Font>, std::less<>>& Cache() { return EngineLocal<FontCache>().fonts; }
float EmScale(const stbtt_fontinfo& info, float size) { return stbtt_ScaleForMappingEmToPixels(&info, size); }
}  // namespace

// Fills rows from left to right with a one-pixel gap; a row is as high as its tallest entry. A
// false return means no room, and x and y are then left alone.
bool AtlasShelf::Allocate(int w, int h, int& x, int& y) {
    if (w + 2 > size_ || h + 2 > size_) return false;
    // No room left in this row, so open the next one below it. In an atlas 512 wide with the pen
    // at 500, a width of 20 would need 521.
    if (penX_ + w + 1 > size_) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > size_) return false;
    x = penX_;
    y = penY_;
    penX_ += w + 1;
    rowHeight_ = std::max(rowHeight_, h);
    return true;
}

void AtlasShelf::Clear() {
    penX_ = penY_ = 1;
    rowHeight_ = 0;
}

void FontAtlas::Clear() {
    std::fill(pixels.begin(), pixels.end(), 0);
    shelf_.Clear();
    // The version tells that pixels changed, as it also does after a single bake; the generation
    // rises only here, where rectangles handed out earlier stop being valid.
    ++version;
    ++generation;
}

Font::~Font() = default;

Font* Font::Get(std::string_view path) {
    // A null entry counts as found, so a font that failed to load is neither read nor logged
    // again.
    if (auto it = Cache().find(path); it != Cache().end()) return it->second.get();
    std::unique_ptr<Font> font;
    if (const auto file = Resources::Locate(path, {".ttf"})) {
        std::ifstream in(*file, std::ios::binary);
        auto impl = std::make_unique<Impl>();
        impl->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const unsigned char* data = impl->bytes.data();
        if (!impl->bytes.empty() && stbtt_InitFont(&impl->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
            stbtt_GetFontVMetrics(&impl->info, &impl->ascent, &impl->descent, &impl->lineGap);
            int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
            const bool hasH = stbtt_GetCodepointBox(&impl->info, 'H', &x0, &y0, &x1, &y1) && y1 > 0;
            impl->capHeight = hasH ? y1 : std::max(1, impl->ascent * 7 / 10);  // no "H": a usual cap height
            font.reset(new Font());
            font->impl_ = std::move(impl);
            font->path_ = std::string(path);
        }
    }
    if (!font) Log::Error("font not found or not a TrueType font: " + std::string(path) + ".ttf");
    Font* raw = font.get();
    Cache().emplace(std::string(path), std::move(font));
    return raw;
}

// Clearing any one atlas raises the sum, so a caller can compare a single number to learn that
// glyphs must be placed again.
uint64_t Font::AtlasGenerations() {
    uint64_t sum = 0;
    for (const auto& [_, font] : Cache())
        if (font) sum += font->atlas_.generation;
    return sum;
}

// Glyphs are rasterised at the whole pixel size they are drawn at: a glyph scaled from another
// size is soft, and text must stay sharp on every phone size.
float Font::PixelBucket(float pixelSize) { return std::clamp(std::round(pixelSize), 4.0f, 400.0f); }

float Font::Ascent(float size) const { return static_cast<float>(impl_->ascent) * EmScale(impl_->info, size); }
float Font::Descent(float size) const { return static_cast<float>(impl_->descent) * EmScale(impl_->info, size); }
float Font::LineGap(float size) const { return static_cast<float>(impl_->lineGap) * EmScale(impl_->info, size); }
float Font::LineHeight(float size) const {
    // Descent is subtracted because it is negative: 800, -200 and a gap of 100 make 1100 units.
    return static_cast<float>(impl_->ascent - impl_->descent + impl_->lineGap) * EmScale(impl_->info, size);
}
float Font::CapHeight(float size) const { return static_cast<float>(impl_->capHeight) * EmScale(impl_->info, size); }

int Font::GlyphIndex(uint32_t cp) const {
    if (auto it = glyphIndex_.find(cp); it != glyphIndex_.end()) return it->second;
    // stb_truetype gives 0, the font's missing-glyph shape, for a code point it lacks; that answer
    // is cached too.
    const int g = stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(cp));
    glyphIndex_.emplace(cp, g);
    return g;
}

float Font::Advance(int glyph, float size) const {
    auto it = advance_.find(glyph);
    if (it == advance_.end()) {
        int adv = 0, lsb = 0;
        stbtt_GetGlyphHMetrics(&impl_->info, glyph, &adv, &lsb);
        it = advance_.emplace(glyph, adv).first;
    }
    return static_cast<float>(it->second) * EmScale(impl_->info, size);
}

float Font::Kern(int left, int right, float size) const {
    // Left goes in the high half and right in the low, so the pair (3, 5) differs from (5, 3).
    const uint64_t pair = (static_cast<uint64_t>(static_cast<uint32_t>(left)) << 32) | static_cast<uint32_t>(right);
    auto it = kerning_.find(pair);
    if (it == kerning_.end()) it = kerning_.emplace(pair, stbtt_GetGlyphKernAdvance(&impl_->info, left, right)).first;
    return static_cast<float>(it->second) * EmScale(impl_->info, size);
}

const BakedGlyph& Font::Bake(int glyph, float pixelSize) {
    const float bucket = PixelBucket(pixelSize);
    // The size is at most 400 and fits the low 16 bits: glyph 5 at 20 pixels gives 5 * 65536 + 20
    // = 327700.
    const uint64_t key = (static_cast<uint64_t>(glyph) << 16) | static_cast<uint64_t>(bucket);
    if (auto it = baked_.find(key); it != baked_.end()) return it->second;
    BakedGlyph b;
    b.bakedSize = bucket;
    const float scale = EmScale(impl_->info, bucket);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    int ax = 0, ay = 0;
    // Asks for two pixels more each way, leaving a blank border so filtering at a glyph's edge
    // does not pick up a neighbour. A glyph without ink, such as a space, takes no room and is
    // cached as empty.
    if (w > 0 && h > 0 && !atlas_.Allocate(w + 2, h + 2, ax, ay)) {
        // Full: start over; glyphs are baked again as they are drawn (the interface's drawing
        // pass sees the new generation and rebuilds what it already placed this frame).
        atlas_.Clear();
        // Goes together with the atlas, since these rectangles point at wiped pixels. It also ends
        // the life of references returned by earlier calls, so do not hold one across another
        // Bake.
        baked_.clear();
        // The glyph is cached even when it cannot fit; otherwise each request for it would wipe
        // the atlas again.
        if (!atlas_.Allocate(w + 2, h + 2, ax, ay)) return baked_.emplace(key, b).first->second;  // larger than the atlas
    }
    if (w > 0 && h > 0) {
        // Rasterises straight into the atlas, one pixel in from the allotted corner; the atlas
        // width is the row stride.
        stbtt_MakeGlyphBitmap(&impl_->info, &atlas_.pixels[static_cast<size_t>(ay + 1) * FontAtlas::kSize + static_cast<size_t>(ax + 1)],
                              w, h, FontAtlas::kSize, scale, scale, glyph);
        ++atlas_.version;
        const float inv = 1.0f / FontAtlas::kSize;
        b.u0 = static_cast<float>(ax) * inv;
        b.v0 = static_cast<float>(ay) * inv;
        b.u1 = static_cast<float>(ax + w + 2) * inv;
        b.v1 = static_cast<float>(ay + h + 2) * inv;
        // The quad grows by the same border that the uv rectangle includes, so texels still map
        // one to one: a 10-pixel-wide glyph has 12 texels on a 12-pixel quad.
        b.x0 = static_cast<float>(x0 - 1);
        b.y0 = static_cast<float>(y0 - 1);
        b.x1 = static_cast<float>(x1 + 1);
        b.y1 = static_cast<float>(y1 + 1);
        b.empty = false;
    }
    return baked_.emplace(key, b).first->second;
}

}  // namespace engine
