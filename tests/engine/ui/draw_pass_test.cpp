// The interface's GL pass with a real context (run under Xvfb), read back pixel by pixel, at the
// two phone sizes the game is laid out for.
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stb_image_write.h>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/platform/window.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/register.h"
#include "engine/ui/ui.h"
#include "picture_quad.h"

namespace {
using namespace engine;

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // rows from the top
    // Takes a screen position and cuts off the fraction: (12.7, 30.2) reads column 12, row 30. The
    // position must lie inside the picture.
    glm::ivec3 at(glm::vec2 p) const {
        const size_t i = (static_cast<size_t>(p.y) * static_cast<size_t>(width) + static_cast<size_t>(p.x)) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
};

// Runs the interface on a window whose size is the test parameter, so each test body is checked at
// both sizes listed at the end. SetUp makes one scaled canvas; a test hangs rectangles on it with
// Rect and Box, calls Draw, and looks up pixels at positions from Centre.
class DrawPassTest : public ::testing::TestWithParam<glm::ivec2> {
protected:
    void SetUp() override {
        // TearDown still runs after a skip, with engine and window both null; that is why it tests
        // engine before shutting it down.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        size = GetParam();
        WindowDef def;
        def.width = size.x;
        def.height = size.y;
        def.hidden = true;
        def.highDpi = false;
        std::string error;
        engine = std::make_unique<Engine>();  // the window tells this engine's device its size
        window = Window::Open(def, &error);
        ASSERT_TRUE(window) << error;
        Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR});
        RegisterUiComponents();
        InstallInput(*engine);
        InstallUi(*engine, true, size.x, size.y);
        auto* g = GameObject::Create("Canvas");
        g->AddComponent<RectTransform>();
        canvas = g->AddComponent<Canvas>();
        g->AddComponent<CanvasScaler>();
    }
    void TearDown() override {
        // Shutdown and destruction of the engine both happen while the window is still open.
        if (engine) engine->Shutdown();
        engine.reset();
        window.reset();
    }
    // Position and size are in canvas units, not pixels, so the same numbers serve both window
    // sizes.
    RectTransform* Rect(Component* parent, const std::string& name, glm::vec2 pos, glm::vec2 rectSize) {
        auto* g = GameObject::Create(name);
        g->transform().SetParent(&parent->transform(), false);
        auto* r = g->AddComponent<RectTransform>();
        r->anchoredPosition = pos;
        r->sizeDelta = rectSize;
        return r;
    }
    Image* Box(Component* parent, const std::string& name, glm::vec2 pos, glm::vec2 rectSize, UiColor c) {
        auto* img = Rect(parent, name, pos, rectSize)->gameObject()->AddComponent<Image>();
        img->color = c;
        return img;
    }
    // Clears to black, runs one frame over it and reads the frame back. Black in the result
    // therefore means that the interface drew nothing there, which the mask and fill checks use.
    Picture Draw() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        engine->Frame(1.0f / 60.0f);
        // Lets the drawing complete before the pixels are read; there is no buffer swap in
        // between.
        glFinish();
        Picture p{size.x, size.y, std::vector<unsigned char>(static_cast<size_t>(size.x * size.y * 4))};
        std::vector<unsigned char> up(p.rgba.size());
        // Rows are packed without padding, which the row arithmetic below assumes.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
        const size_t row = static_cast<size_t>(size.x) * 4;
        // GL returns the bottom row first and Picture wants the top one first. At a height of
        // 1920, picture row 0 comes from GL row 1919.
        for (int y = 0; y < size.y; ++y)
            std::copy_n(&up[static_cast<size_t>(size.y - 1 - y) * row], row, &p.rgba[static_cast<size_t>(y) * row]);
        // For a person to look at: BRASSWICK_UI_PICTURES=/some/folder.
        if (const char* dir = std::getenv("BRASSWICK_UI_PICTURES")) {
            std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            // A parameterised test's name contains a slash before its size, which would be taken
            // for a folder: "Name/720x1560" is saved as "Name_720x1560.png".
            std::replace(name.begin(), name.end(), '/', '_');
            stbi_write_png((std::string(dir) + "/" + name + ".png").c_str(), size.x, size.y, 4, p.rgba.data(), static_cast<int>(row));
        }
        return p;
    }
    // The result is in screen pixels from the top left, so it can go straight into Picture::at.
    glm::vec2 Centre(const Component* c) const { return Ui::ScreenCenterOf(*c->gameObject()->GetComponent<RectTransform>()); }

    glm::ivec2 size;
    std::unique_ptr<Window> window;
    std::unique_ptr<Engine> engine;
    Canvas* canvas = nullptr;
};

TEST_P(DrawPassTest, ShapesColoursFillsMasksAndSortOrder) {
    Image* plain = Box(canvas, "Red", {-300, 600}, {200, 200}, UiColor{1, 0, 0, 1});
    Image* grey = Box(canvas, "Grey", {0, 600}, {200, 200}, UiColor{0, 1, 0, 1});
    grey->SetMaterial(UiMaterial::Load("Materials/GreyScaleEffect"));
    Image* radial = Box(canvas, "Radial", {300, 600}, {200, 200}, UiColor{0, 0, 1, 1});
    radial->type = ImageType::Filled;
    radial->fillMethod = FillMethod::Radial360;
    // The test samples 50 units to either side of the centre, one point in the filled half and one
    // in the empty half.
    radial->fillAmount = 0.5f;  // clockwise from the bottom: the left half
    RectTransform* view = Rect(canvas, "View", {0, 0}, {200, 200});
    view->gameObject()->AddComponent<RectMask>();
    // Eight hundred units wide inside a mask of 200: it would reach 400 units from its centre but
    // may show up to 100. The checks at 90 and 150 units lie on either side of that edge.
    Image* wide = Box(view, "Wide", {0, 0}, {800, 100}, UiColor{1, 1, 0, 1});
    // A second canvas sorted above covers the red box's right half.
    auto* front = GameObject::Create("Front");
    front->AddComponent<RectTransform>();
    auto* frontCanvas = front->AddComponent<Canvas>();
    frontCanvas->sortOrder = 2;
    front->AddComponent<CanvasScaler>();
    Box(frontCanvas, "Cover", {-250, 600}, {100, 200}, UiColor{1, 1, 1, 1});
    const Picture p = Draw();

    // Offsets in canvas units must be scaled before they are added to a screen position: 60 units
    // are 60 pixels on the 1080 window and 40 on the 720 one.
    const float unit = static_cast<float>(size.x) / 1080.0f;  // screen pixels per canvas unit
    const glm::vec2 red = Centre(plain);
    // The red box runs from -400 to -200 and the cover from -300 to -200, so 60 units left of the
    // red centre is uncovered and 60 to the right is under the cover.
    EXPECT_EQ(p.at(red - glm::vec2(60 * unit, 0)), glm::ivec3(255, 0, 0));
    EXPECT_EQ(p.at(red + glm::vec2(60 * unit, 0)), glm::ivec3(255, 255, 255)) << "the higher sort order on top";
    const glm::ivec3 g = p.at(Centre(grey));
    // Equal channels show that the material took the colour out, and the lower bound below shows
    // that it did not simply turn the box black.
    EXPECT_NEAR(g.x, g.y, 2);
    EXPECT_NEAR(g.y, g.z, 2);
    EXPECT_GT(g.y, 100) << "green drawn as its grey";
    EXPECT_EQ(p.at(Centre(radial) - glm::vec2(50 * unit, 0)), glm::ivec3(0, 0, 255));
    EXPECT_EQ(p.at(Centre(radial) + glm::vec2(50 * unit, 0)), glm::ivec3(0, 0, 0)) << "the unfilled half";
    EXPECT_EQ(p.at(Centre(wide) + glm::vec2(90 * unit, 0)), glm::ivec3(255, 255, 0));
    EXPECT_EQ(p.at(Centre(wide) + glm::vec2(150 * unit, 0)), glm::ivec3(0, 0, 0)) << "clipped by the mask";
}

TEST_P(DrawPassTest, TextIsSharpWhiteOnBlackAtThePhoneSize) {
    RectTransform* r = Rect(canvas, "Title", {0, 0}, {1000, 200});
    auto* label = r->gameObject()->AddComponent<Label>();
    // At a scale of 2/3 this is 26.7 pixels, so the narrower window also tests a font size that is
    // not a whole number of pixels.
    label->fontSize = 40;
    label->color = UiColor{1, 1, 1, 1};
    label->SetText("HIJKLMN 12,500 IIII");
    const Picture p = Draw();
    // Inside the text's box: ink pixels and how many of them are solid.
    const UiRect box = r->canvasRect();
    const float k = canvas->scaleFactor();
    int ink = 0, solid = 0;
    // Canvas y counts from the bottom and picture rows from the top, so the box's max.y gives the
    // first row. With a scale of 1 and a height of 1920, a top edge at 1060 starts at row 860.
    for (int y = static_cast<int>(size.y - box.max.y * k); y < static_cast<int>(size.y - box.min.y * k); ++y)
        for (int x = static_cast<int>(box.min.x * k); x < static_cast<int>(box.max.x * k); ++x) {
            const glm::ivec3 c = p.at({x, y});
            EXPECT_TRUE(c.x == c.y && c.y == c.z) << "white text has no colour fringes";
            // A pixel above 24 counts as touched by a glyph and one above 230 as almost fully
            // covered. Soft edges add to ink alone, so blur lowers the ratio of the two.
            if (c.x > 24) ++ink;
            if (c.x > 230) ++solid;
        }
    ASSERT_GT(ink, 200) << "the text was drawn";
    // Upright stems on whole pixels: most inked pixels are fully covered. A glyph scaled from
    // another size or placed between pixels smears its edges over two pixels instead.
    const float ratio = static_cast<float>(solid) / static_cast<float>(ink);
    // Puts the measured share in the test report even when the check passes. The limit of 0.65
    // lies just between the lowest sharp figure, 0.67, and the highest blurred one, 0.64, so a
    // small change in text drawing can cross it.
    RecordProperty("solid_share", std::to_string(ratio));
    // Measured here: 0.77 at 1080 and 0.67 at 720 wide; glyphs baked at a size bucket and scaled
    // to fit gave 0.64 and 0.61.
    EXPECT_GT(ratio, 0.65f);
}

TEST_P(DrawPassTest, CustomGraphicsSampleTheirUvRectangle) {
    // Four columns of 8 x 8: red, green, blue, white; the top half of each row darker.
    auto colours = [](glm::ivec3 tint) {
        // Filling with 255 sets the alpha bytes, as the loop below writes just the three colour
        // channels. Integer division fixes the expected values: green 255 halved in the top rows
        // is 127, and with a tint of 128 it is 128 / 2 = 64.
        std::vector<uint8_t> rgba(32 * 8 * 4, 255);
        const glm::ivec3 columns[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 32; ++x)
                for (int c = 0; c < 3; ++c)
                    rgba[(static_cast<size_t>(y) * 32 + static_cast<size_t>(x)) * 4 + static_cast<size_t>(c)] =
                        static_cast<uint8_t>(columns[x / 8][c] * tint[c] / 255 / (y < 4 ? 2 : 1));
        return rgba;
    };
    Sprites::Register("Test/Columns", 32, 8, colours({255, 255, 255}));
    auto* quad = Rect(canvas, "Quad", {0, 0}, {400, 200})->gameObject()->AddComponent<ui_test::PictureQuad>();
    quad->picture = Sprites::Load("Test/Columns");
    // The four numbers are the low corner and then the high corner, with v counted upwards. The
    // quad's centre then falls at u = 0.375, v = 0.75, which is column 12 of 32: the middle of the
    // green, away from its neighbours.
    quad->uvRect = {0.25f, 0.5f, 0.5f, 1.0f};  // the green column's upper (darker) half
    Picture p = Draw();
    EXPECT_EQ(p.at(Centre(quad)), glm::ivec3(0, 127, 0));

    // A picture registered again under its path draws its new pixels.
    Sprites::Register("Test/Columns", 32, 8, colours({255, 128, 255}));
    quad->picture = Sprites::Load("Test/Columns");
    p = Draw();
    EXPECT_EQ(p.at(Centre(quad)), glm::ivec3(0, 64, 0));
}

// The first size gives a scale of 1 and the second one of 2/3, so whole and fractional scales are
// both drawn. The generated names hold just letters and digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(PhoneSizes, DrawPassTest, ::testing::Values(glm::ivec2(1080, 1920), glm::ivec2(720, 1560)),
                         [](const auto& info) { return std::to_string(info.param.x) + "x" + std::to_string(info.param.y); });

}  // namespace
