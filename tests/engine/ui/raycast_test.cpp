/*
 * Checks which control a tap reaches when several lie on top of each other or when something
 * blocks, clips or disables them. Each test builds its canvas, taps a point through the fixture
 * and reads the buttons' click counts. The counts add up over a test, so a later expectation
 * includes the earlier taps. Several tests tap the same point again after changing one setting, so
 * that setting alone accounts for the difference.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

class RaycastTest : public UiFixture {
protected:
    // Centres the button on its parent, so `pos` is an offset from the parent's middle and not a
    // screen position.
    Button* MakeButton(Component* parent, const std::string& name, glm::vec2 pos, glm::vec2 size) {
        RectTransform* r = Centered(parent, name, pos, size);
        r->gameObject()->AddComponent<Image>();
        return r->gameObject()->AddComponent<Button>();
    }
    // The screen centre of a 1080x1920 screen is canvas (540, 960).
    const glm::vec2 middle{540, 960};
};

// Above is the later sibling and so lies on top. It spans x 440 to 640 and Below 340 to 740, so
// the second tap at 690 can reach just Below.
TEST_F(RaycastTest, TopMostHitComesFirst) {
    Canvas* canvas = MakeCanvas();
    Button* below = MakeButton(canvas, "Below", {0, 0}, {400, 400});
    Button* above = MakeButton(canvas, "Above", {0, 0}, {200, 200});
    const auto hits = Ui::RaycastAll(middle);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject, above->gameObject());
    EXPECT_EQ(hits[1].gameObject, below->gameObject());
    Tap(middle);
    EXPECT_EQ(above->clickCount(), 1);
    EXPECT_EQ(below->clickCount(), 0);
    // Outside the small one only the big one is hit.
    Tap(middle + glm::vec2(150, 0));
    EXPECT_EQ(below->clickCount(), 1);
    EXPECT_EQ(above->clickCount(), 1);
}

// Front is made first, so a rule that favours the later canvas would pick the wrong button here.
TEST_F(RaycastTest, HigherSortOrderWinsWhateverTheCreationOrder) {
    Canvas* front = MakeCanvas(0, 5, "Front");
    Canvas* back = MakeCanvas(0, 0, "Back");
    Button* a = MakeButton(front, "FrontButton", {0, 0}, {300, 300});
    Button* b = MakeButton(back, "BackButton", {0, 0}, {300, 300});
    Tap(middle);
    EXPECT_EQ(a->clickCount(), 1);
    EXPECT_EQ(b->clickCount(), 0);
    // -1 is under Back's 0, and the next tap must already respect the new order.
    front->sortOrder = -1;
    Tap(middle);
    EXPECT_EQ(b->clickCount(), 1);
}

TEST_F(RaycastTest, BlockingGroupStopsTapsBehindIt) {
    Canvas* canvas = MakeCanvas();
    Button* behind = MakeButton(canvas, "Behind", {0, 0}, {300, 300});
    // Anchors from 0 to 1 with no extra size stretch the popup over the whole canvas. It has no
    // graphic of its own: its shade child is what takes the tap.
    RectTransform* popup = MakeRect(canvas, "Popup", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* group = popup->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* shade = MakeRect(popup, "Shade", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    shade->gameObject()->AddComponent<Image>()->color = UiColor{0, 0, 0, 0.6f};

    Tap(middle);
    EXPECT_EQ(behind->clickCount(), 0) << "the shade takes the tap";
    group->blocksRaycasts = false;
    Tap(middle);
    EXPECT_EQ(behind->clickCount(), 1) << "a group that does not block lets it through";
    // Blocking is switched back on first, so that the click below can come from the popup being
    // inactive and from nothing else.
    group->blocksRaycasts = true;
    popup->gameObject()->SetActive(false);
    Tap(middle);
    EXPECT_EQ(behind->clickCount(), 2) << "an inactive popup blocks nothing";
}

TEST_F(RaycastTest, NonInteractableGroupDisablesButtonsInside) {
    Canvas* canvas = MakeCanvas();
    RectTransform* panel = MakeRect(canvas, "Panel", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    // The flag is set on the group alone. The button's own setting is never touched, yet
    // IsInteractable has to answer for both.
    group->interactable = false;
    Button* b = MakeButton(panel, "Inside", {0, 0}, {300, 300});
    Tap(middle);
    EXPECT_EQ(b->clickCount(), 0);
    EXPECT_FALSE(b->IsInteractable());
    group->interactable = true;
    Tap(middle);
    EXPECT_EQ(b->clickCount(), 1);
}

// The view shows x 440 to 640 and the button runs from 140 to 940. The tap at 840 is on the button
// but clipped, the one at 590 is inside both.
TEST_F(RaycastTest, MaskClipsHitsOutsideIt) {
    Canvas* canvas = MakeCanvas();
    RectTransform* view = Centered(canvas, "View", {0, 0}, {200, 200});
    view->gameObject()->AddComponent<RectMask>();
    Button* wide = MakeButton(view, "Wide", {0, 0}, {800, 100});
    Tap(middle + glm::vec2(300, 0));  // on the button, outside the mask
    EXPECT_EQ(wide->clickCount(), 0);
    Tap(middle + glm::vec2(50, 0));
    EXPECT_EQ(wide->clickCount(), 1);
}

TEST_F(RaycastTest, GraphicsThatIgnorePointersAreNotHit) {
    Canvas* canvas = MakeCanvas();
    Button* b = MakeButton(canvas, "Button", {0, 0}, {300, 300});
    RectTransform* overlay = Centered(canvas, "Decoration", {0, 0}, {300, 300});
    // The decoration covers the button exactly and comes later, so it would take the tap if it
    // were a target.
    overlay->gameObject()->AddComponent<Image>()->raycastTarget = false;
    Tap(middle);
    EXPECT_EQ(b->clickCount(), 1);
}

}  // namespace
