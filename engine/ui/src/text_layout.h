#pragma once
// Text cut into lines of placed glyphs: rich-text tags applied, words wrapped to a width.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/ui_types.h"

namespace engine {
class Font;
}

namespace engine::ui_detail {

struct TextStyle {
    std::string font;
    float size = 40;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    float width = 0;  // wrap width
};

struct PlacedGlyph {
    Font* font = nullptr;
    int glyph = 0;
    float x = 0;         // pen position from the line's left edge
    float baseline = 0;  // from the top of the block, y down
    float size = 40;
    UiColor color;
    bool colored = false;  // a <color> tag set it (else the label's colour)
    bool whitespace = false;
    int line = 0;
};

struct TextLine {
    float width = 0;
    float height = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<TextLine> lines;
    float width = 0, height = 0;
    // What it was made for.
    std::string text;
    TextStyle style;
};

TextLayout LayoutText(std::string_view text, const TextStyle& style);
// The text without its tags (rich text).
std::string StripTags(std::string_view text);

}  // namespace engine::ui_detail
