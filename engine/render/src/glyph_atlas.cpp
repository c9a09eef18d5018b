#include "engine/render/glyph_atlas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <stb_truetype.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {
constexpr int kPadding = 2;  // empty pixels around each glyph so filtering never bleeds
}  // namespace

struct GlyphAtlas::Font {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas* GlyphAtlas::Get(std::string_view fontPath) {
    static std::map<std::string, std::unique_ptr<GlyphAtlas>, std::less<>> atlases;
    if (auto it = atlases.find(fontPath); it != atlases.end()) return it->second.get();
    std::unique_ptr<GlyphAtlas> atlas(new GlyphAtlas());
    if (!atlas->Open(std::string(fontPath))) atlas.reset();
    GlyphAtlas* raw = atlas.get();
    atlases.emplace(std::string(fontPath), std::move(atlas));
    return raw;
}

bool GlyphAtlas::Open(const std::string& path) {
    const auto file = Resources::Locate(path, {".ttf"});
    if (!file) {
        Log::Error("font " + path + ".ttf not found in the content folders");
        return false;
    }
    std::ifstream in(*file, std::ios::binary);
    font_ = std::make_unique<Font>();
    font_->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (font_->bytes.empty() || !stbtt_InitFont(&font_->info, font_->bytes.data(), stbtt_GetFontOffsetForIndex(font_->bytes.data(), 0))) {
        Log::Error("font " + path + " is not a TrueType font");
        return false;
    }
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!stbtt_GetCodepointBox(&font_->info, 'H', &x0, &y0, &x1, &y1) || y1 <= 0) {
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &gap);
        y1 = std::max(1, ascent * 7 / 10);  // no "H": a usual cap height
    }
    unitsToCap_ = 1.0f / static_cast<float>(y1);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font_->info, &ascent, &descent, &gap);
    ascent_ = static_cast<float>(ascent) * unitsToCap_;
    descent_ = static_cast<float>(descent) * unitsToCap_;
    lineGap_ = static_cast<float>(gap) * unitsToCap_;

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
    const int index = stbtt_FindGlyphIndex(&font_->info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&font_->info, index, &advance, &bearing);
    g.advance = static_cast<float>(advance) * unitsToCap_;
    const float scale = kBakeCapPixels * unitsToCap_;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&font_->info, index, scale, scale, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return g;  // a space

    if (penX_ + w + kPadding > kAtlasSize) {
        penX_ = 1;
        penY_ += rowHeight_ + kPadding;
        rowHeight_ = 0;
    }
    if (penY_ + h + kPadding > kAtlasSize) {
        if (!fullReported_) Log::Error("font atlas is full; further new letters are left out");
        fullReported_ = true;
        return g;
    }
    const int ax = penX_, ay = penY_;
    penX_ += w + kPadding;
    rowHeight_ = std::max(rowHeight_, h);

    std::vector<unsigned char> alpha(static_cast<size_t>(w) * static_cast<size_t>(h));
    stbtt_MakeGlyphBitmap(&font_->info, alpha.data(), w, h, w, scale, scale, index);
    PixelImage* image = EditTextureImage(texture_);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image->rgba[(static_cast<size_t>(ay + y) * kAtlasSize + static_cast<size_t>(ax + x)) * 4 + 3] =
                alpha[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
    MarkTextureEdited(texture_);

    // Bitmap boxes run down from the baseline; ours run up, in cap heights.
    const float toCap = 1.0f / kBakeCapPixels;
    g.min = {static_cast<float>(x0) * toCap, static_cast<float>(-y1) * toCap};
    g.max = {static_cast<float>(x1) * toCap, static_cast<float>(-y0) * toCap};
    // Rows are flipped on upload, so v counts from the atlas bottom.
    const float size = static_cast<float>(kAtlasSize);
    g.uvRect = {static_cast<float>(ax) / size, 1.0f - static_cast<float>(ay + h) / size,
                static_cast<float>(ax + w) / size, 1.0f - static_cast<float>(ay) / size};
    g.visible = true;
    return g;
}

const AtlasGlyph& GlyphAtlas::Glyph(uint32_t codepoint) {
    if (auto it = glyphs_.find(codepoint); it != glyphs_.end()) return it->second;
    return glyphs_.emplace(codepoint, Bake(codepoint)).first->second;
}

float GlyphAtlas::Kerning(uint32_t left, uint32_t right) const {
    const uint64_t pair = (static_cast<uint64_t>(left) << 32) | right;
    if (auto it = kerning_.find(pair); it != kerning_.end()) return it->second;
    const float k = static_cast<float>(stbtt_GetCodepointKernAdvance(&font_->info, static_cast<int>(left), static_cast<int>(right))) *
                    unitsToCap_;
    kerning_.emplace(pair, k);
    return k;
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

uint32_t NextCodepoint(std::string_view text, size_t& i) {
    constexpr uint32_t kReplacement = 0xFFFD;
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int extra = 0;
    uint32_t c = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    if (i + static_cast<size_t>(extra) >= text.size()) {  // cut short
        i = text.size();
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<size_t>(k));
        if ((b & 0xC0) != 0x80) {
            i += static_cast<size_t>(k);
            return kReplacement;
        }
        c = (c << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    // Overlong forms and surrogates are not text.
    static constexpr uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
    if (c < kMin[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return kReplacement;
    return c;
}

}  // namespace engine
