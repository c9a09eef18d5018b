/*
 * Turns a string with rich-text tags into glyphs placed on lines. Parse first resolves the tags
 * into one styled entry per codepoint; LayoutText then runs over those entries twice, once to set
 * x positions and break lines, once to give each line its height and baseline, which depend on the
 * largest size that ended up on it. The pieces of the first pass point into the parsed entries, so
 * that vector must stay unchanged until the second pass is done. StripTags uses the same tag
 * reader, so both agree on what a tag is.
 */
#include "text_layout.h"

#include <algorithm>
#include <cstdlib>

#include "engine/render/font.h"
#include "engine/render/utf8.h"

namespace engine::ui_detail {
namespace {

struct StyledChar {
    uint32_t cp;
    float size;
    UiColor color;
    bool colored;
    bool bold;
};

// The colour names rich text accepts besides "#rrggbb".
bool NamedColor(std::string_view name, UiColor& out) {
    struct Named {
        const char* name;
        uint32_t rgba;
    };
    // Packed as 0xRRGGBBAA: orange is red FF, green A5, blue 00, alpha FF. The comparison is
    // exact, so "Red" is not found here.
    static constexpr Named kNames[] = {
        {"white", 0xFFFFFFFF}, {"black", 0x000000FF}, {"red", 0xFF0000FF},    {"green", 0x00FF00FF},
        {"blue", 0x0000FFFF},  {"yellow", 0xFFEB04FF}, {"orange", 0xFFA500FF}, {"cyan", 0x00FFFFFF},
        {"magenta", 0xFF00FFFF}, {"grey", 0x808080FF}, {"gray", 0x808080FF},  {"purple", 0x800080FF},
    };
    for (const Named& n : kNames)
        if (name == n.name) {
            out = UiColor::Hex(n.rgba);
            return true;
        }
    return false;
}

// Reads a tag at s[i] ('<'); returns false (and leaves i) when it is not one we know.
struct TagState {
    // Sizes and colours are stacks so that a closing tag brings back the enclosing value; bold
    // only needs a nesting depth.
    std::vector<float> sizes;
    std::vector<UiColor> colors;
    int bold = 0;
};
// The state changes only when the tag is accepted, so a refused one can be kept as plain text. A
// closing tag with nothing open is still swallowed, without effect.
bool ReadTag(std::string_view s, size_t& i, TagState& st) {
    const size_t close = s.find('>', i);
    if (close == std::string_view::npos) return false;
    const std::string_view tag = s.substr(i + 1, close - i - 1);
    if (tag == "b") {
        ++st.bold;
    } else if (tag == "/b") {
        if (st.bold > 0) --st.bold;
    } else if (tag.starts_with("color=")) {
        UiColor c;
        std::string_view v = tag.substr(6);
        // Takes off the quotes: "red" in quotes is five characters, and the middle three remain.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'')) v = v.substr(1, v.size() - 2);
        if (!UiColor::Parse(v, c) && !NamedColor(v, c)) return false;
        st.colors.push_back(c);
    } else if (tag == "/color") {
        if (!st.colors.empty()) st.colors.pop_back();
    } else if (tag.starts_with("size=")) {
        // strtof needs a terminated string, which a view into the text is not. It stops at the
        // first character it cannot use, so "30px" gives 30; no number at all leaves `end` at the
        // start.
        const std::string n(tag.substr(5));
        char* end = nullptr;
        const float v = std::strtof(n.c_str(), &end);
        if (end == n.c_str() || v <= 0) return false;
        st.sizes.push_back(v);
    } else if (tag == "/size") {
        if (!st.sizes.empty()) st.sizes.pop_back();
    } else {
        return false;
    }
    i = close + 1;
    return true;
}

std::vector<StyledChar> Parse(std::string_view text, const TextStyle& style) {
    std::vector<StyledChar> out;
    TagState st;
    for (size_t i = 0; i < text.size();) {
        // The loop has no step of its own: either ReadTag moves i past the tag or NextCodepoint
        // reads on from it. A '<' that opens no known tag is read as an ordinary character.
        if (style.richText && text[i] == '<' && ReadTag(text, i, st)) continue;
        const uint32_t cp = NextCodepoint(text, i);
        out.push_back(StyledChar{cp, st.sizes.empty() ? style.size : st.sizes.back(), st.colors.empty() ? UiColor{} : st.colors.back(),
                                 !st.colors.empty(), st.bold > 0});
    }
    return out;
}

Font* BoldOf(const std::string& path, Font* regular) {
    if (path.ends_with("-Bold")) return regular;
    Font* b = Font::Get(path + "-Bold");
    return b ? b : regular;
}

bool IsSpace(uint32_t cp) { return cp == ' ' || cp == '\t'; }
}  // namespace

std::string StripTags(std::string_view text) {
    TextStyle style;
    std::string out;
    TagState st;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '<' && ReadTag(text, i, st)) continue;
        // Copying byte by byte keeps UTF-8 intact, since '<' and '>' never occur inside a
        // multi-byte sequence.
        out.push_back(text[i++]);
    }
    return out;
}

TextLayout LayoutText(std::string_view text, const TextStyle& style) {
    TextLayout layout;
    layout.text = std::string(text);
    layout.style = style;
    Font* regular = Font::Get(style.font);
    // Without the font the result has no lines or glyphs, but it does carry the text and style it
    // was made for.
    if (!regular) return layout;
    Font* bold = nullptr;
    const std::vector<StyledChar> chars = Parse(text, style);

    // Break into lines: at '\n', and (when wrapping) before a word that would cross the width.
    struct Piece {
        Font* font;
        int glyph;
        float x, advance, size;
        const StyledChar* c;
    };
    std::vector<std::vector<Piece>> lines(1);
    float x = 0;
    int prevGlyph = -1;
    Font* prevFont = nullptr;
    size_t lastSpace = static_cast<size_t>(-1);  // index in the current line
    bool softBreak = false;
    for (const StyledChar& c : chars) {
        if (c.cp == '\n') {
            lines.emplace_back();
            x = 0;
            // No glyph precedes the first one of a line, so it gets no kerning.
            prevGlyph = -1;
            lastSpace = static_cast<size_t>(-1);
            continue;
        }
        if (c.cp == '\r') continue;
        Font* f = regular;
        if (c.bold) f = bold ? bold : (bold = BoldOf(style.font, regular));
        const int g = f->GlyphIndex(c.cp);
        const float kern = (prevFont == f && prevGlyph >= 0) ? f->Kern(prevGlyph, g, c.size) : 0.0f;
        const float adv = f->Advance(g, c.size);
        auto& line = lines.back();
        if (softBreak && line.empty() && IsSpace(c.cp)) continue;  // no leading space after a wrap
        softBreak = false;
        // With a width of 130 and every advance 30, "ab cd" puts c at 90 (ends at 120), but d
        // would end at 150: "ab" stays, c moves to 0 on the next line and d follows at 30. A line
        // that is still empty takes the character however narrow the width, and the 0.01 absorbs
        // rounding when text fits exactly.
        if (style.wrap && !IsSpace(c.cp) && !line.empty() && x + kern + adv > style.width + 0.01f) {
            std::vector<Piece> carry;
            // With no space on the line nothing is carried, and the word is cut right before this
            // character.
            if (lastSpace != static_cast<size_t>(-1)) {
                carry.assign(line.begin() + static_cast<long>(lastSpace) + 1, line.end());
                line.resize(lastSpace);
            }
            // Trailing spaces do not count toward a line's width.
            while (!line.empty() && IsSpace(line.back().c->cp)) line.pop_back();
            // Adding a line may move the vectors inside `lines`, so `line` must not be used from
            // here on.
            lines.emplace_back();
            softBreak = true;
            auto& next = lines.back();
            float cx = 0;
            for (Piece p : carry) {
                p.x = cx;
                cx += p.advance;
                next.push_back(p);
            }
            x = cx;
            // The carried pieces all came after the last space, so the new line has none yet.
            lastSpace = static_cast<size_t>(-1);
            softBreak = false;
            lines.back().push_back(Piece{f, g, x, adv, c.size, &c});
            x += adv;
        } else {
            x += kern;
            if (IsSpace(c.cp)) lastSpace = line.size();
            line.push_back(Piece{f, g, x, adv, c.size, &c});
            x += adv;
        }
        prevGlyph = g;
        prevFont = f;
    }

    float top = 0;
    for (size_t li = 0; li < lines.size(); ++li) {
        auto& line = lines[li];
        float maxSize = 0;
        for (const Piece& p : line) maxSize = std::max(maxSize, p.size);
        // An empty line has no glyph to measure and takes the style's size, so a blank line keeps
        // its height.
        if (maxSize == 0) maxSize = style.size;
        // Metrics come from the regular font even for bold glyphs, so mixed weights share one
        // baseline.
        const float ascent = regular->Ascent(maxSize);
        const float height = regular->LineHeight(maxSize) * style.lineSpacing;
        float width = 0;
        for (const Piece& p : line)
            if (!IsSpace(p.c->cp)) width = std::max(width, p.x + p.advance);
        for (const Piece& p : line)
            layout.glyphs.push_back(PlacedGlyph{p.font, p.glyph, p.x, top + ascent, p.size, p.c->color, p.c->colored,
                                                IsSpace(p.c->cp), static_cast<int>(li)});
        layout.lines.push_back(TextLine{width, height});
        layout.width = std::max(layout.width, width);
        top += height;
    }
    layout.height = top;
    return layout;
}

}  // namespace engine::ui_detail
