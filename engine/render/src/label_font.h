#pragma once
// The labels' font: printable ASCII baked once into an atlas.
#include <glm/glm.hpp>

#include "engine/render/texture.h"

namespace engine {

struct GlyphQuad {
    glm::vec2 min, max;        // in units of the cap height, y up, from the pen position
    glm::vec4 uvRect;          // u0, v0, u1, v1 with v up
    float advance = 0;
};

class LabelFont {
public:
    // Null when the font file is missing (logged once).
    static const LabelFont* Get();
    TextureId atlas() const { return atlas_; }
    // False for characters outside the atlas.
    bool Glyph(char c, GlyphQuad& out) const;
    float Advance(char c) const;

private:
    bool Load();
    TextureId atlas_ = kNoTexture;
    GlyphQuad glyphs_[96]{};
};

}  // namespace engine
