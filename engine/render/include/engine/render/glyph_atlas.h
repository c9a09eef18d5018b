#pragma once
// Text for world drawing: a font by resource path ("Fonts/DejaVuSans-Bold"), its glyphs baked by
// the shared Font (font.h) at one size on first use and copied into a texture of their own, as the
// world pass samples RGBA textures. Metrics are in units of the font's cap height (the height of
// "H"), so a caller scales by the letter height it wants.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/render/utf8.h"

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

    Font* font_ = nullptr;
    TextureId texture_ = kNoTexture;
    float bakePixels_ = 1.0f;  // the em size, in pixels, whose capitals are kBakeCapPixels tall
    float capEm_ = 1.0f;       // cap height in ems
    float ascent_ = 0.0f, descent_ = 0.0f, lineGap_ = 0.0f;
    AtlasShelf shelf_{kAtlasSize};
    bool fullReported_ = false;
    std::unordered_map<uint32_t, AtlasGlyph> glyphs_;
};

}  // namespace engine
