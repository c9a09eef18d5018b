// The one font path: metrics and glyphs baked at whole pixel sizes, shared by world labels.
#include "engine/render/font.h"
#include "engine/render/glyph_atlas.h"
#include "render_fixture.h"

namespace {
using engine::Font;

class FontTest : public RenderFixture {
protected:
    // The font files are found through these roots, so they must be set before a test asks for a
    // font.
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR});
    }
};

TEST(AtlasShelf, PacksRowsAPixelApartUntilFull) {
    engine::AtlasShelf shelf(32);
    struct Case {
        int w, h;
        bool fits;
        int x, y;
    };
    // The cases share one shelf and build on each other. After boxes at x = 1 and 12 the next free
    // column is 23, and 23 + 9 = 32 would touch the edge, so the third fitting box opens a row at
    // 1 + 8 + 1 = 10. There a height of 22 would end at 32, which is refused for the same reason.
    const Case cases[] = {
        {10, 5, true, 1, 1},     // the first box leaves a pixel at the edge
        {10, 8, true, 12, 1},    // a pixel after the last
        {40, 3, false, 0, 0},    // wider than the shelf: refused outright
        {9, 4, true, 1, 10},     // too wide for the rest of the row: the next row, below the tallest
        {31, 1, false, 0, 0},    // no box reaches the atlas edge
        {20, 22, false, 0, 0},   // no room left below
    };
    for (const Case& c : cases) {
        int x = 0, y = 0;
        EXPECT_EQ(shelf.Allocate(c.w, c.h, x, y), c.fits) << c.w << "x" << c.h;
        if (c.fits) {
            EXPECT_EQ(x, c.x) << c.w << "x" << c.h;
            EXPECT_EQ(y, c.y) << c.w << "x" << c.h;
        }
    }
    shelf.Clear();
    int x = 0, y = 0;
    // The box refused just now fits once the shelf is empty.
    EXPECT_TRUE(shelf.Allocate(20, 22, x, y));
    EXPECT_EQ(y, 1) << "a cleared shelf starts at the top again";
}

TEST_F(FontTest, OneFontPerPathAndAMissingOneIsLoggedOnce) {
    Font* a = Font::Get("Fonts/DejaVuSans-Bold");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Font::Get("Fonts/DejaVuSans-Bold"), a);
    EXPECT_EQ(Font::Get("Fonts/NotInstalledAnywhere"), nullptr);
    EXPECT_EQ(Font::Get("Fonts/NotInstalledAnywhere"), nullptr);
    // Two failed requests must leave one log line between them, so the failure has to be
    // remembered as well as the success.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [](const std::string& e) { return e.find("NotInstalledAnywhere") != std::string::npos; }), 1);
    EXPECT_EQ(engine::GlyphAtlas::Get("Fonts/NotInstalledAnywhere"), nullptr);
}

TEST_F(FontTest, GlyphsAreBakedOncePerWholePixelSize) {
    Font* font = Font::Get("Fonts/DejaVuSans-Bold");
    ASSERT_NE(font, nullptr);
    const struct {
        float asked, baked;
    } buckets[] = {{39.6f, 40}, {40.4f, 40}, {0.5f, 4}, {1000, 400}};
    // Sizes round to the nearest whole pixel and are held between 4 and 400, which limits how many
    // bitmaps of a letter can exist.
    for (const auto& b : buckets) EXPECT_EQ(Font::PixelBucket(b.asked), b.baked) << b.asked;

    const int h = font->GlyphIndex('H');
    const engine::BakedGlyph& at55 = font->Bake(h, 55.3f);
    ASSERT_FALSE(at55.empty);
    EXPECT_EQ(at55.bakedSize, 55.0f);
    const uint64_t version = font->atlas().version;
    // 55.3 and 54.8 both round to 55, so the second request must return the same entry and leave
    // the atlas version alone.
    const engine::BakedGlyph& again = font->Bake(h, 54.8f);
    EXPECT_EQ(&again, &at55) << "the same whole size is the same bitmap";
    EXPECT_EQ(font->atlas().version, version);
    const engine::BakedGlyph& at80 = font->Bake(h, 80);
    EXPECT_GT(font->atlas().version, version);
    // The bitmap is the cap height tall at its size, plus a pixel of margin above and below.
    EXPECT_NEAR(at80.y1 - at80.y0, font->CapHeight(80) + 2, 1.0f);
    EXPECT_NEAR((at80.v1 - at80.v0) * engine::FontAtlas::kSize, at80.y1 - at80.y0, 1e-3f) << "a texel a pixel";
    // A space has no ink, so its entry is marked empty.
    EXPECT_TRUE(font->Bake(font->GlyphIndex(' '), 80).empty);
}

TEST_F(FontTest, WorldLabelsDrawTheFontsOwnBitmaps) {
    engine::GlyphAtlas* world = engine::GlyphAtlas::Get("Fonts/DejaVuSans-Bold");
    Font* font = Font::Get("Fonts/DejaVuSans-Bold");
    ASSERT_TRUE(world && font);
    const engine::AtlasGlyph& g = world->Glyph('W');
    ASSERT_TRUE(g.visible);
    // Baked at the whole size whose capitals are kBakeCapPixels tall.
    const float size = Font::PixelBucket(engine::GlyphAtlas::kBakeCapPixels / font->CapHeight(1.0f));
    // The world atlas holds its own copy of this bitmap; asking the font for the same size gives
    // the source to compare with.
    const engine::BakedGlyph& b = font->Bake(font->GlyphIndex('W'), size);
    const engine::PixelImage* image = engine::TextureImage(world->texture());
    ASSERT_NE(image, nullptr);
    // The font's box includes a pixel of margin on each side, which is left out of the comparison;
    // hence the minus two here and the plus one in fx and fy.
    const int w = static_cast<int>(b.x1 - b.x0) - 2, h = static_cast<int>(b.y1 - b.y0) - 2;
    const int wx = static_cast<int>(g.uvRect.x * static_cast<float>(image->width) + 0.5f);
    // The world texture's v runs upwards and has to be flipped to find a row, while the font
    // atlas's v already runs down its rows. Adding a half rounds to the nearest pixel.
    const int wy = static_cast<int>((1.0f - g.uvRect.w) * static_cast<float>(image->height) + 0.5f);
    const int fx = static_cast<int>(b.u0 * engine::FontAtlas::kSize + 0.5f) + 1, fy = static_cast<int>(b.v0 * engine::FontAtlas::kSize + 0.5f) + 1;
    int differing = 0, inked = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The world texture keeps coverage in the alpha byte of four, the font atlas in a
            // single byte per pixel.
            const uint8_t world = image->rgba[(static_cast<size_t>(wy + y) * static_cast<size_t>(image->width) + static_cast<size_t>(wx + x)) * 4 + 3];
            const uint8_t shared = font->atlas().pixels[static_cast<size_t>(fy + y) * engine::FontAtlas::kSize + static_cast<size_t>(fx + x)];
            differing += world != shared;
            // Two blank areas would also be equal, so the test asks for ink over more than a fifth
            // of the box.
            inked += shared > 128;
        }
    EXPECT_EQ(differing, 0) << "one rasteriser: the world texture holds the font's bitmap";
    EXPECT_GT(inked, w * h / 5);
    // Its advance and kerning are the font's, in cap heights.
    EXPECT_NEAR(g.advance, font->Advance(font->GlyphIndex('W'), 1.0f) / font->CapHeight(1.0f), 1e-5f);
    // Dividing the value at size 1 by the cap height at size 1 cancels the font size and leaves
    // cap heights.
    EXPECT_NEAR(world->Kerning('A', 'V'), font->Kern(font->GlyphIndex('A'), font->GlyphIndex('V'), 1.0f) / font->CapHeight(1.0f), 1e-5f);
}

TEST_F(FontTest, AFullAtlasStartsOverWithoutSpoilingWorldLetters) {
    // The regular face, so other tests' letters stay where they are.
    Font* font = Font::Get("Fonts/DejaVuSans");
    engine::GlyphAtlas* world = engine::GlyphAtlas::Get("Fonts/DejaVuSans");
    ASSERT_TRUE(font && world);
    const engine::AtlasGlyph& before = world->Glyph('Q');
    ASSERT_TRUE(before.visible);
    const engine::PixelImage* image = engine::TextureImage(world->texture());
    // This must be a copy: a reference would compare the image with itself at the end.
    const std::vector<uint8_t> pixelsBefore = image->rgba;
    const uint64_t generation = font->atlas().generation;
    // 400 is the largest size a letter can be baked at, so the atlas fills soonest. The loop stops
    // when the generation changes or the letters run out, and the next check tells which.
    for (uint32_t c = 'A'; c <= 'z' && font->atlas().generation == generation; ++c) font->Bake(font->GlyphIndex(c), 400);
    EXPECT_GT(font->atlas().generation, generation) << "large letters filled the atlas and it started over";
    const engine::BakedGlyph& rebaked = font->Bake(font->GlyphIndex('A'), 400);
    EXPECT_FALSE(rebaked.empty) << "letters bake again after the start";
    EXPECT_EQ(engine::TextureImage(world->texture())->rgba, pixelsBefore) << "world letters were copied out and stay";
    // The same address shows that the world atlas kept its entry through the font's fresh start.
    EXPECT_EQ(&world->Glyph('Q'), &before);
}

}  // namespace
