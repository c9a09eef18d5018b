/*
 * Checks text from two sides: the sizes a label reports, and the glyph quads it puts into the
 * canvas mesh. LabelTest compares labels with one another, so it hardly depends on exact font
 * metrics. GlyphMeshTest builds the mesh of a whole canvas, picks out the quads drawn from a font
 * atlas and converts them to screen pixels, which lets it check pixel alignment, colours and
 * effect copies. Thousands grouping is tested by itself, without a canvas.
 */
#include <map>

#include "canvas_mesh.h"
#include "engine/ui/label.h"
#include "engine/render/font.h"
#include "engine/ui/text_format.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

class LabelTest : public UiFixture {
protected:
    Label* MakeLabel(const std::string& text, float width, float size = 40) {
        // The first call creates the canvas and later calls reuse it. Labels of one test lie on
        // top of each other, which does no harm because they are measured and not drawn.
        RectTransform* r = Centered(canvas ? canvas : (canvas = MakeCanvas()), "Label", {0, 0}, {width, 100});
        auto* l = r->gameObject()->AddComponent<Label>();
        l->fontSize = size;
        l->SetText(text);
        return l;
    }
    Canvas* canvas = nullptr;
};

TEST_F(LabelTest, PreferredWidthGrowsWithTextAndSize) {
    Label* one = MakeLabel("Squad", 1000);
    const float w = one->preferredWidth();
    // A width of zero would satisfy the doubling checks below, so a plausible range is pinned
    // first.
    ASSERT_GT(w, 60.0f);
    EXPECT_LT(w, 200.0f);
    Label* two = MakeLabel("SquadSquad", 1000);
    EXPECT_NEAR(two->preferredWidth(), 2 * w, 2.0f);
    Label* big = MakeLabel("Squad", 1000, 80);
    EXPECT_NEAR(big->preferredWidth(), 2 * w, 1.0f);
}

TEST_F(LabelTest, WrapsAtWordsWithinItsWidth) {
    Label* l = MakeLabel("NO ADS AVAILABLE, PLEASE TRY AGAIN", 300);
    const int lines = l->lineCount();
    EXPECT_GE(lines, 3);
    // A single-line label of the same font size gives the line height. Total height must be a
    // plain multiple of it, so three lines are three times as tall, with no extra gap between
    // lines.
    const float lineHeight = MakeLabel("X", 300)->preferredHeight();
    EXPECT_NEAR(l->preferredHeight(), lines * lineHeight, 0.5f);
    // No line is wider than the label: measure each word on its own.
    for (const char* word : {"AVAILABLE,", "PLEASE", "AGAIN"}) EXPECT_LT(MakeLabel(word, 300)->preferredWidth(), 300.0f);
    // Setting the field is enough for the next measurement to change; the text is not set again.
    // Unwrapped, the preferred width may exceed the label's own 300.
    l->wrap = false;
    EXPECT_EQ(l->lineCount(), 1);
    EXPECT_GT(l->preferredWidth(), 300.0f);
}

TEST_F(LabelTest, ExplicitBreaksMakeLines) {
    Label* l = MakeLabel("one\ntwo\nthree", 1000);
    EXPECT_EQ(l->lineCount(), 3);
    // The preferred width of several lines is that of the widest one, here "three".
    EXPECT_NEAR(l->preferredWidth(), MakeLabel("three", 1000)->preferredWidth(), 0.01f);
}

TEST_F(LabelTest, RichTextTagsAreNotMeasured) {
    const float plain = MakeLabel("12,500 coins", 1000)->preferredWidth();
    EXPECT_NEAR(MakeLabel("<color=#FFD700>12,500</color> coins", 1000)->preferredWidth(), plain, 0.01f);
    EXPECT_NEAR(MakeLabel("<b>12,500 coins</b>", 1000)->preferredWidth(), plain, 0.01f) << "the default font is already bold";
    // The tag's size is absolute: 80 against the label's own 40 doubles the width.
    const float doubled = MakeLabel("<size=80>12,500 coins</size>", 1000)->preferredWidth();
    EXPECT_NEAR(doubled, 2 * plain, 1.0f);
    Label* off = MakeLabel("<b>x</b>", 1000);
    off->richText = false;
    // With tags shown, eight characters are measured against one, so a factor of 4 leaves room for
    // narrow letters.
    EXPECT_GT(off->preferredWidth(), MakeLabel("x", 1000)->preferredWidth() * 4) << "tags are text when rich text is off";
}

TEST_F(LabelTest, RegularFontMeasuresNarrowerThanBold) {
    Label* bold = MakeLabel("Battle Pass", 1000);
    Label* regular = MakeLabel("Battle Pass", 1000);
    regular->font = "Fonts/DejaVuSans";
    EXPECT_LT(regular->preferredWidth(), bold->preferredWidth());
    // The label keeps the regular font and the tag alone has to bring in the bold face, so the
    // width must match the bold label and not the regular one.
    Label* tagged = MakeLabel("<b>Battle Pass</b>", 1000);
    tagged->font = "Fonts/DejaVuSans";
    EXPECT_NEAR(tagged->preferredWidth(), bold->preferredWidth(), 0.01f) << "<b> switches to the bold face";
}

TEST(FormatThousands, GroupsByThree) {
    // The groups are counted from the right and the sign is not a digit, so 999 gets no comma.
    // INT64_MIN is included because its positive value does not fit in int64_t, and plain negation
    // would overflow.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {12500, "12,500"}, {1234567, "1,234,567"}, {-1234567, "-1,234,567"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [v, s] : cases) EXPECT_EQ(FormatThousands(v), s);
}

}  // namespace

namespace {
using namespace engine;
using ui_test::UiFixture;

// Glyphs as the drawing pass receives them, for a label on a fresh canvas.
class GlyphMeshTest : public UiFixture {
protected:
    struct Quad {
        glm::vec2 min, max;    // screen pixels from the bottom-left
        glm::vec2 uvMin, uvMax;
        uint32_t color;
    };
    // Rebuilds the canvas mesh and returns copies of its glyph quads in drawing order. The copies
    // stay valid when a later call refills the mesh.
    std::vector<Quad> Glyphs(Label& label) {
        Canvas* canvas = label.rectTransform()->rootCanvas();
        ui_detail::BuildCanvasMesh(*canvas, mesh, canvas->scaleFactor());
        std::vector<Quad> out;
        for (const auto& cmd : mesh.commands()) {
            // Commands without an atlas draw sprites or plain shapes, not glyphs.
            if (!cmd.texture.atlas) continue;
            // Six indices make one quad. The first and third index name opposite corners, taken as
            // lower-left and upper-right.
            for (uint32_t i = cmd.firstIndex; i < cmd.firstIndex + cmd.indexCount; i += 6) {
                const auto& v = mesh.vertices();
                const auto& a = v[mesh.indices()[i]];
                const auto& c = v[mesh.indices()[i + 2]];
                // Positions are in canvas units and the scale factor turns them into pixels. The
                // texture coordinates go through min and max because v may run against y; the
                // colour is read from one corner and stands for the quad.
                out.push_back({a.position * canvas->scaleFactor(), c.position * canvas->scaleFactor(), glm::min(a.uv, c.uv),
                               glm::max(a.uv, c.uv), a.color});
            }
        }
        return out;
    }
    // The default position is fractional on purpose: glyphs can then land on whole pixels only if
    // they are snapped there.
    Label* MakeLabel(const std::string& text, glm::vec2 position = {10.3f, -7.7f}) {
        if (!canvas) canvas = MakeCanvas();
        RectTransform* r = Centered(canvas, "Label", position, {900, 200});
        auto* l = r->gameObject()->AddComponent<Label>();
        l->fontSize = 40;
        l->SetText(text);
        return l;
    }
    Canvas* canvas = nullptr;
    ui_detail::MeshBuilder mesh;
};

TEST_F(GlyphMeshTest, GlyphsAreDrawnTexelForPixelOnWholePixelsAtBothPhoneSizes) {
    std::map<int, float> capitalHeight;
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{720, 1560}}) {
        Boot(w, h);
        // Forces MakeLabel to create a canvas for the new screen instead of using the one from the
        // previous round.
        canvas = nullptr;
        const auto quads = Glyphs(*MakeLabel("HEAVY 12,500"));
        // Five letters, five digits and a comma make 11.
        ASSERT_EQ(quads.size(), 11u) << "one quad per glyph, none for the space";
        for (const Quad& q : quads) {
            for (float v : {q.min.x, q.min.y, q.max.x, q.max.y}) EXPECT_NEAR(v, std::round(v), 2e-3f) << "at " << w;
            const glm::vec2 pixels = q.max - q.min;
            // Texture coordinates run from 0 to 1 across the atlas, so multiplying by its side
            // gives texels. Equal texel and pixel counts mean the glyph is neither stretched nor
            // shrunk.
            const glm::vec2 texels = (q.uvMax - q.uvMin) * static_cast<float>(engine::FontAtlas::kSize);
            EXPECT_NEAR(pixels.x, texels.x, 2e-3f) << "at " << w;
            EXPECT_NEAR(pixels.y, texels.y, 2e-3f) << "at " << w;
        }
        capitalHeight[w] = quads[0].max.y - quads[0].min.y;
        // Rasterised at the size it shows: DejaVu Sans Bold's capitals are 0.729 em tall, and the
        // bitmap keeps a pixel of margin above and below.
        const float em = 40.0f * canvas->scaleFactor();
        // On the wide screen the scale is 1, so an H should be about 0.729 * 40 + 2 = 31.2 pixels
        // tall.
        EXPECT_NEAR(capitalHeight[w], 0.729f * em + 2, 1.5f) << "at " << w;
    }
    // The small phone rasterises the glyphs smaller rather than scaling big ones down.
    EXPECT_NEAR(capitalHeight[720], capitalHeight[1080] * 2 / 3, 1.5f);
}

TEST_F(GlyphMeshTest, RichColoursAndEffectsColourTheQuads) {
    Label* l = MakeLabel("<color=red>A</color><color=#00FF0080>B</color>C");
    l->color = UiColor::Hex(0x0000FFFF);
    auto quads = Glyphs(*l);
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, ui_detail::PackColor({1, 0, 0, 1}));
    // The tag's last two digits are alpha: 80 in hexadecimal is 128 of 255.
    EXPECT_EQ(quads[1].color, ui_detail::PackColor({0, 1, 0, 128 / 255.0f}));
    EXPECT_EQ(quads[2].color, ui_detail::PackColor({0, 0, 1, 1})) << "untagged text has the label's colour";

    l->SetText("AB");
    l->effect = TextEffect::Shadow;
    l->effectColor = UiColor{0, 0, 0, 0.5f};
    quads = Glyphs(*l);
    ASSERT_EQ(quads.size(), 4u) << "a shadow copy under each glyph";
    EXPECT_EQ(quads[0].color, ui_detail::PackColor({0, 0, 0, 0.5f}));
    // Shadows of both letters come before the letters, so quad 0 is the shadow of A and quad 2 is
    // A itself.
    EXPECT_NEAR(quads[0].min.x - quads[2].min.x, l->effectDistance.x, 1.0f) << "offset by the effect distance";
    l->effect = TextEffect::Outline;
    EXPECT_EQ(Glyphs(*l).size(), 2u * 9u) << "eight outline copies and the glyph";

    // The effect must be off again, or its copies would be counted along with the glyphs.
    l->effect = TextEffect::None;
    l->SetText("<i>A</i>");
    // All eight characters of the string are drawn, brackets and slash included.
    EXPECT_EQ(Glyphs(*l).size(), 8u) << "an unknown tag stays text";
}

}  // namespace
