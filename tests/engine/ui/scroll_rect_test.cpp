#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

// A 400x600 view in the middle of a 1080x1920 screen over a list of 20 items of 100 (2000 tall),
// anchored to the top: content y 0 shows the first items, 1400 the last.
class ScrollTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Canvas* canvas = MakeCanvas();
        view = Centered(canvas, "View", {0, 0}, {400, 600});
        view->gameObject()->AddComponent<Image>();
        view->gameObject()->AddComponent<RectMask>();
        content = MakeRect(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 2000});
        content->pivot = {0.5f, 1.0f};
        for (int i = 0; i < 20; ++i) {
            RectTransform* item = MakeRect(content, "Item" + std::to_string(i), {0, 1}, {1, 1}, {0, -50.0f - 100.0f * i}, {0, 100});
            item->gameObject()->AddComponent<Image>();
            buttons.push_back(item->gameObject()->AddComponent<Button>());
        }
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = true;
        scroll->horizontal = false;
        Step();
    }
    // Drags a finger by `dy` screen pixels (negative is up) in small moves, then lifts it.
    void Drag(float dy, int steps = 10) {
        glm::vec2 at{540, 960};
        Press(at);
        for (int i = 0; i < steps; ++i) {
            at.y += dy / steps;
            MoveTo(at);
        }
        Release(at);
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Button*> buttons;
};

TEST_F(ScrollTest, DragMovesContentWithTheFinger) {
    scroll->inertia = false;
    Drag(-300);
    EXPECT_NEAR(content->anchoredPosition.y, 300.0f, 0.5f);
    for (Button* b : buttons) EXPECT_EQ(b->clickCount(), 0) << "a drag is not a tap";
}

TEST_F(ScrollTest, ClampedMovementStopsAtBothEnds) {
    scroll->movementType = ScrollMovement::Clamped;
    scroll->inertia = false;
    Drag(300);  // pull the list down past its top
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.01f);
    Drag(-1800);  // and up past its end
    EXPECT_NEAR(content->anchoredPosition.y, 1400.0f, 0.01f);
    EXPECT_NEAR(scroll->normalizedPosition().y, 0.0f, 1e-4f) << "at the bottom end";
}

TEST_F(ScrollTest, ElasticMovementOverstretchesAndSpringsBack) {
    scroll->inertia = false;
    Drag(200, 4);
    const float afterRelease = content->anchoredPosition.y;
    EXPECT_LT(afterRelease, 0.0f) << "pulled past the top";
    EXPECT_GT(afterRelease, -200.0f) << "less than the finger travelled";
    Step(60);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.5f);
}

TEST_F(ScrollTest, InertiaCarriesAFlickOnAndSlowsDown) {
    Drag(-200, 4);
    const float atRelease = content->anchoredPosition.y;
    Step(5);
    const float later = content->anchoredPosition.y;
    EXPECT_GT(later, atRelease + 10.0f);
    const float speedEarly = scroll->velocity().y;
    Step(30);
    EXPECT_LT(std::abs(scroll->velocity().y), std::abs(speedEarly));
}

TEST_F(ScrollTest, SnapToItemCentresItInTheView) {
    scroll->SnapToItem(7, false);
    // Item 7 spans 700..800 from the content's top; its centre at the view's centre needs y = 450.
    EXPECT_NEAR(content->anchoredPosition.y, 450.0f, 0.01f);
    scroll->SnapToItem(0, false);
    EXPECT_NEAR(content->anchoredPosition.y, 0.0f, 0.01f) << "the first item stops at the top edge";
    scroll->SnapToItem(19, true);
    EXPECT_TRUE(scroll->isSnapping());
    Step(90);
    EXPECT_FALSE(scroll->isSnapping());
    EXPECT_NEAR(content->anchoredPosition.y, 1400.0f, 0.01f) << "the last one stops at the bottom edge";
}

TEST_F(ScrollTest, SnappingAfterADragSettlesOnTheNearestItem) {
    scroll->snapToItems = true;
    scroll->inertia = false;
    Drag(-460);  // item 7's centre lands 10 units above the middle
    Step(90);
    EXPECT_EQ(scroll->snapTarget(), 7);
    EXPECT_NEAR(content->anchoredPosition.y, 450.0f, 0.01f);
}

TEST_F(ScrollTest, TapOnAnItemStillClicksIt) {
    Tap({540, 960 - 250});  // the top item of the view
    EXPECT_EQ(buttons[0]->clickCount(), 1);
}

}  // namespace
