#pragma once
// TrueType text for drawing: a font by resource path ("Fonts/DejaVuSans-Bold"), its glyphs
// rasterised on first use into one texture atlas per font. Metrics are in units of the font's cap
// height (the height of "H"), so a caller scales by the letter height it wants. World labels draw
// from it; any other text drawer can share it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace engine {

struct AtlasGlyph {
    glm::vec2 min{0.0f}, max{0.0f};  // the glyph's box from the pen on the baseline, y up
    glm::vec4 uvRect{0.0f};          // u0, v0, u1, v1 in the atlas, v up
    float advance = 0.0f;
    bool visible = false;            // false for spaces, and for glyphs the atlas had no room for
};

class GlyphAtlas {
public:
    static constexpr int kAtlasSize = 1024;
    static constexpr float kBakeCapPixels = 40.0f;  // sharp enough for labels a third of the screen tall

    // Cached by path; null (logged once per path) when the font is missing or unreadable.
    static GlyphAtlas* Get(std::string_view fontPath);
    ~GlyphAtlas();

    TextureId texture() const { return texture_; }
    // A code point's glyph, baked on first use. Code points the font lacks get its missing-glyph box.
    const AtlasGlyph& Glyph(uint32_t codepoint);
    float Kerning(uint32_t left, uint32_t right) const;
    // Advance of a line of UTF-8 text, kerning included (stops at a line break).
    float LineWidth(std::string_view utf8);
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }  // negative
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

private:
    GlyphAtlas() = default;
    bool Open(const std::string& path);
    AtlasGlyph Bake(uint32_t codepoint);

    struct Font;
    std::unique_ptr<Font> font_;
    TextureId texture_ = kNoTexture;
    float unitsToCap_ = 1.0f;  // font units to cap heights
    float ascent_ = 0.0f, descent_ = 0.0f, lineGap_ = 0.0f;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    bool fullReported_ = false;
    std::unordered_map<uint32_t, AtlasGlyph> glyphs_;
    mutable std::unordered_map<uint64_t, float> kerning_;  // the font's tables are slow to search
};

// The code point of UTF-8 text at `i`, advancing `i` past it; U+FFFD for a malformed sequence.
uint32_t NextCodepoint(std::string_view text, size_t& i);

}  // namespace engine
