/*
 * Checks how interface rectangles are laid out and how points convert between canvas, screen and
 * world space. The expected numbers rest on a reference canvas of 1080 x 1920 units, with canvas y
 * counted up from the bottom and screen y down from the top. Boot starts a run at a given screen
 * size, the tests build canvases and rectangles, and they compare canvasRect or a converted point
 * with values worked out by hand. Checks that depend on a component reacting run Step first, while
 * plain geometry is read straight after it is set.
 */
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/device.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

#include "engine/core/device.h"
#include "engine/ui/safe_area_panel.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

// One layout and the rectangle it should give on two screens. size is added to the span between
// the anchors, so it is the plain size where the anchors coincide and may be negative where they
// stretch.
struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, size;
    UiRect at1920;  // 1080x1920 screen
    UiRect at1560;  // 720x1560 screen, canvas 1080x2340 when matched on width
};

// The pivot's place is the same fraction of the anchor span, moved by position. For the top right
// corner that is (1080 - 20, 1920 - 30) = (1060, 1890), and taking off 300 x 120 gives (760,
// 1770). The stretched case is 1080 - 40 = 1040 wide, which leaves 20 on either side.
const RectCase kCases[] = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {{440, 910}, {640, 1010}}, {{440, 1120}, {640, 1220}}},
    {"top right corner", {1, 1}, {1, 1}, {1, 1}, {-20, -30}, {300, 120}, {{760, 1770}, {1060, 1890}}, {{760, 2190}, {1060, 2310}}},
    {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {{20, 50}, {1060, 1870}}, {{20, 50}, {1060, 2290}}},
    {"bottom band", {0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 150}, {{0, 40}, {1080, 190}}, {{0, 40}, {1080, 190}}},
    {"left column, pivot low", {0, 0.25f}, {0, 0.75f}, {0, 0}, {30, 0}, {160, 0}, {{30, 480}, {190, 1440}}, {{30, 585}, {190, 1755}}},
};

// The measured rectangle comes first and the expected one second; what names the case in a failure
// message.
void ExpectRect(const UiRect& got, const UiRect& want, const std::string& what) {
    EXPECT_NEAR(got.min.x, want.min.x, 0.01f) << what;
    EXPECT_NEAR(got.min.y, want.min.y, 0.01f) << what;
    EXPECT_NEAR(got.max.x, want.max.x, 0.01f) << what;
    EXPECT_NEAR(got.max.y, want.max.y, 0.01f) << what;
}

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchoredRectsUnderTwoScreenSizes) {
    for (const auto& [w, h] : {std::pair{1080, 1920}, std::pair{720, 1560}}) {
        Boot(w, h);
        // A match of 0 scales by width alone. On 720 x 1560 the scale is 2/3, so the canvas is
        // 1560 / (2/3) = 2340 units high.
        Canvas* canvas = MakeCanvas(0.0f);
        for (const RectCase& c : kCases) {
            RectTransform* r = MakeRect(canvas, c.name, c.anchorMin, c.anchorMax, c.position, c.size);
            r->pivot = c.pivot;
            ExpectRect(r->canvasRect(), h == 1920 ? c.at1920 : c.at1560, std::string(c.name) + " at " + std::to_string(h));
        }
    }
}

TEST_F(RectTransformTest, ScalerBlendsWidthAndHeight) {
    Boot(720, 1560);
    Canvas* canvas = MakeCanvas(0.0f);
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-5f);
    EXPECT_NEAR(canvas->size().y, 2340.0f, 0.01f);
    canvas->gameObject()->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(canvas->scaleFactor(), 1560.0f / 1920.0f, 1e-5f);
    EXPECT_NEAR(canvas->size().y, 1920.0f, 0.01f);
    canvas->gameObject()->GetComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    // Halfway is the geometric mean of the two scales: sqrt(0.6667 * 0.8125) = 0.7360. A plain
    // average would give 0.7396, which this tolerance tells apart.
    EXPECT_NEAR(canvas->scaleFactor(), std::sqrt((720.0f / 1080.0f) * (1560.0f / 1920.0f)), 1e-5f);
}

TEST_F(RectTransformTest, NestedRectsFollowTheirParent) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = Centered(canvas, "Panel", {100, -200}, {600, 400});  // (340,560)-(940,960)
    // The parent's left middle is at (340, 760). Fifty units to the right puts the child's centre
    // at (390, 760), and half of 80 x 40 to each side gives the rectangle expected below.
    RectTransform* child = MakeRect(panel, "Child", {0, 0.5f}, {0, 0.5f}, {50, 0}, {80, 40});
    ExpectRect(child->canvasRect(), {{350, 740}, {430, 780}}, "child at the parent's left middle");
    panel->anchoredPosition += glm::vec2(10, 10);
    ExpectRect(child->canvasRect(), {{360, 750}, {440, 790}}, "moves with the parent");
}

TEST_F(RectTransformTest, RotationAndScaleComeFromTheTransform) {
    Canvas* canvas = MakeCanvas();
    RectTransform* r = Centered(canvas, "Turned", {0, 0}, {200, 100});
    r->gameObject()->transform().SetLocalEulerAngles({0, 0, 90});
    // canvasRect is the upright box around the turned corners: 100 x 200 about the centre (540,
    // 960).
    ExpectRect(r->canvasRect(), {{490, 860}, {590, 1060}}, "a quarter turn swaps width and height");
    // The turn is undone first, so that the scale is checked alone: 200 * 2 by 100 * 0.5 is 400 x
    // 50 about the same centre.
    r->gameObject()->transform().SetLocalEulerAngles({0, 0, 0});
    r->gameObject()->transform().SetLocalScale({2, 0.5f, 1});
    ExpectRect(r->canvasRect(), {{340, 935}, {740, 985}}, "scaled about the pivot");
}

TEST_F(RectTransformTest, ScreenAndRectSpacesConvertBothWays) {
    Boot(720, 1560);
    Canvas* canvas = MakeCanvas();
    RectTransform* a = Centered(canvas, "A", {0, 0}, {200, 100});
    RectTransform* b = MakeRect(canvas, "B", {0, 0}, {0, 0}, {100, 100}, {50, 50});
    // The centre of the canvas is the centre of the screen.
    const glm::vec2 s = Ui::ScreenCenterOf(*a);
    EXPECT_NEAR(s.x, 360.0f, 0.01f);
    EXPECT_NEAR(s.y, 780.0f, 0.01f);
    // Ten pixels less in screen y is ten pixels higher, which is why the local y below comes out
    // positive.
    const glm::vec2 back = Ui::ScreenToLocal(*a, {360 + 20, 780 - 10});
    EXPECT_NEAR(back.x, 30.0f, 0.01f);  // 20 px is 30 canvas units at 2/3 scale
    EXPECT_NEAR(back.y, 15.0f, 0.01f);
    // A's centre (540, 1170) in B's space, whose origin is at (100, 100).
    const glm::vec2 inB = Ui::ConvertPoint(*a, *b, {0, 0});
    EXPECT_NEAR(inB.x, 440.0f, 0.01f);
    EXPECT_NEAR(inB.y, 1070.0f, 0.01f);
}

TEST_F(RectTransformTest, WorldCanvasMapsCanvasUnitsThroughItsTransform) {
    auto* g = GameObject::Create("WorldCanvas");
    auto* rt = g->AddComponent<RectTransform>();
    rt->sizeDelta = {200, 100};
    auto* c = g->AddComponent<Canvas>();
    c->renderMode = CanvasRenderMode::World;
    g->transform().SetLocalPosition({5, 2, 0});
    g->transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    // Canvas (0, 0) is the bottom left corner, while the transform places the middle. At a scale
    // of 0.01 the canvas is 2 x 1 world units, so the corner is at (5 - 1, 2 - 0.5).
    const glm::vec3 corner = c->CanvasToWorld({0, 0});
    EXPECT_NEAR(corner.x, 4.0f, 1e-4f);
    EXPECT_NEAR(corner.y, 1.5f, 1e-4f);
    const glm::vec3 centre = c->CanvasToWorld({100, 50});
    EXPECT_NEAR(centre.x, 5.0f, 1e-4f);
    EXPECT_NEAR(centre.y, 2.0f, 1e-4f);
}

TEST_F(RectTransformTest, SafeAreaPanelFitsTheSafeRectangle) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas, "Safe", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel->gameObject()->AddComponent<SafeAreaPanel>();
    // Given in screen pixels from the top, whereas the panel's rectangle counts from the bottom:
    // 1920 - 1872 = 48 and 1920 - 96 = 1824.
    Ui::SetSafeArea({{0, 96}, {1080, 1920 - 48}});  // a notch at the top, a bar at the bottom
    // The panel takes up the safe area during a frame, so its rectangle is read after one.
    Step();
    ExpectRect(panel->canvasRect(), {{0, 48}, {1080, 1824}}, "inside the safe area");
    Boot(1080, 1920);
    ExpectRect(Ui::SafeArea(), {{0, 0}, {1080, 1920}}, "a notch set for one run is gone in the next");
}

TEST_F(RectTransformTest, SafeAreaReportedByThePlatformCountsFromTheBottom) {
    // The device's safe area, as a phone reports it: 48 px of bar below, 96 px of notch above.
    const SafeArea reported{0, 48, 1080, 1920 - 48 - 96};
    Device::SetSafeArea(reported);
    // The device gives a bottom edge and a height. The top of the area is 48 + 1776 = 1824 from
    // below, which is 1920 - 1824 = 96 from above.
    ExpectRect(Ui::SafeArea(), {{0, 96}, {1080, 1872}}, "in screen pixels from the top");
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas, "Safe", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    panel->gameObject()->AddComponent<SafeAreaPanel>();
    Step();
    ExpectRect(panel->canvasRect(), {{0, 48}, {1080, 1824}}, "the panel clears both");
    Boot(1080, 1920);
    Device::SetSafeArea(reported);  // the platform tells each engine it starts
    ExpectRect(Ui::SafeArea(), {{0, 96}, {1080, 1872}}, "what the platform said stays");
}

}  // namespace

namespace {
using namespace engine;
using ui_test::UiFixture;

// Shares one known camera among the tests, so a world point can be projected by hand.
class WorldSpaceTest : public UiFixture {
protected:
    // A camera at (0, 10, -10) looking at the origin, 60° vertical, on a 720x1560 screen.
    void SetUp() override {
        Boot(720, 1560);
        view = glm::lookAt(glm::vec3(0, 10, -10), glm::vec3(0, 0, 0), glm::vec3(0, 1, 0));
        projection = glm::perspective(glm::radians(60.0f), 720.0f / 1560.0f, 0.3f, 500.0f);
        // Comes after Boot, so that the camera is given to the run the test will use.
        Ui::SetWorldCamera(view, projection);
    }
    glm::mat4 view, projection;
};

TEST_F(WorldSpaceTest, OverlayWorldSpaceIsScreenPixelsFromTheBottomLeft) {
    Canvas* canvas = MakeCanvas();
    RectTransform* r = MakeRect(canvas, "Corner", {0, 0}, {0, 0}, {150, 300}, {100, 100});
    const glm::vec3 w = Ui::LocalToWorld(*r, {0, 0});
    EXPECT_NEAR(w.x, 100.0f, 1e-3f);  // 150 canvas units at 2/3
    EXPECT_NEAR(w.y, 200.0f, 1e-3f);
    EXPECT_NEAR(w.z, 0.0f, 1e-6f);
    RectTransform* other = Centered(canvas, "Other", {0, 0}, {10, 10});
    // Going through world space must agree with converting directly between the rectangles. Both
    // should give (150 - 540, 300 - 1170) = (-390, -870).
    const glm::vec2 back = Ui::WorldToLocal(*other, w);
    const glm::vec2 direct = Ui::ConvertPoint(*r, *other, {0, 0});
    EXPECT_NEAR(back.x, direct.x, 1e-3f);
    EXPECT_NEAR(back.y, direct.y, 1e-3f);
}

TEST_F(WorldSpaceTest, CameraCanvasLiesOnItsPlaneAndShowsWhereItIsDrawn) {
    Canvas* canvas = MakeCanvas();
    canvas->renderMode = CanvasRenderMode::Camera;
    canvas->planeDistance = 20;
    const glm::vec3 eye(0, 10, -10), forward = glm::normalize(-eye);
    struct Case {
        glm::vec2 anchored;
    };
    for (const Case& c : {Case{{0, 0}}, Case{{300, -500}}, Case{{-480, 1000}}}) {
        RectTransform* r = Centered(canvas, "Item", c.anchored, {50, 50});
        const glm::vec3 w = Ui::LocalToWorld(*r, {0, 0});
        // The dot product measures depth along the view direction, not straight distance, so items
        // far from the canvas centre must also give 20.
        EXPECT_NEAR(glm::dot(w - eye, forward), 20.0f, 1e-2f) << "on the plane 20 in front of the camera";
        glm::vec2 screen;
        ASSERT_TRUE(Ui::WorldToScreen(w, screen));
        // Projecting the world point has to land where the item is actually laid out on the
        // screen.
        const glm::vec2 drawn = Ui::ScreenCenterOf(*r);
        EXPECT_NEAR(screen.x, drawn.x, 0.25f);  // a quarter pixel: single-precision inverses
        EXPECT_NEAR(screen.y, drawn.y, 0.25f);
        const glm::vec2 back = Ui::WorldToLocal(*r, w);
        EXPECT_NEAR(glm::length(back), 0.0f, 1e-2f);
    }
    const glm::vec3 centre = Ui::LocalToWorld(*canvas->gameObject()->GetComponent<RectTransform>(), {0, 0});
    // A zero cross product means that the centre lies on the line of sight.
    EXPECT_NEAR(glm::length(glm::cross(centre - eye, forward)), 0.0f, 1e-2f) << "the canvas centre is straight ahead";
}

TEST_F(WorldSpaceTest, WorldCanvasIsHitThroughTheCamera) {
    auto* g = GameObject::Create("Sign");
    auto* rt = g->AddComponent<RectTransform>();
    rt->sizeDelta = {200, 100};
    auto* c = g->AddComponent<Canvas>();
    c->renderMode = CanvasRenderMode::World;
    g->transform().SetLocalScale({0.01f, 0.01f, 0.01f});  // 2 x 1 world units at the origin
    RectTransform* button = Centered(c, "Claim", {50, 0}, {80, 80});
    button->gameObject()->AddComponent<Image>();
    auto* b = button->gameObject()->AddComponent<Button>();
    // A frame runs before the tap, so that the new canvas and button have been through an update.
    Step();
    glm::vec2 at;
    ASSERT_TRUE(Ui::WorldToScreen(Ui::LocalToWorld(*button, {0, 0}), at));
    const glm::vec2 drawn = Ui::ScreenCenterOf(*button);
    EXPECT_NEAR(at.x, drawn.x, 0.05f);
    EXPECT_NEAR(at.y, drawn.y, 0.05f);
    Tap(at);
    EXPECT_EQ(b->clickCount(), 1);
    // A world unit at the origin covers about 780 / tan(30°) / 14.1 = 96 pixels, so a button 0.8
    // units high is under 80 pixels tall and 200 pixels down is well clear of it.
    Tap(at + glm::vec2(0, 200));
    EXPECT_EQ(b->clickCount(), 1) << "beside the sign";
    glm::vec2 behind;
    // The point lies on the line of sight, but 14.1 units behind the eye. Dividing by its negative
    // depth would put it at the middle of the screen, so the depth has to be tested.
    EXPECT_FALSE(Ui::WorldToScreen({0, 20, -20}, behind)) << "a point behind the camera does not show";
}

class ScreenResizeTest : public UiFixture {};

TEST_F(ScreenResizeTest, CanvasFollowsTheDeviceScreenAfterAResize) {
    Canvas* canvas = MakeCanvas(0.0f);
    // A band 100 units high along the top edge, its centre 50 units below that edge.
    RectTransform* top = MakeRect(canvas, "Top", {0, 1}, {1, 1}, {0, -50}, {0, 100});
    Device::SetScreenSize(720, 1560);  // the window was resized
    Step();
    EXPECT_NEAR(canvas->size().y, 2340.0f, 0.01f);
    // Screen y counts from the top, so 50 units at the new scale of 2/3 are 33.3 pixels.
    EXPECT_NEAR(Ui::ScreenCenterOf(*top).y, 50.0f * 720 / 1080, 0.01f) << "still at the top edge";
}

}  // namespace
