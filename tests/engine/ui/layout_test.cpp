/*
 * Builds small layout groups and checks where their children end up and how large they become.
 * Each test adds a layout component to one 600 x 800 group, creates children, triggers a rebuild
 * and compares offsets from the group's upper-left corner. Most force the rebuild at once; one
 * relies on changes marking the group and on the next frame doing the work. Expected values follow
 * from padding, spacing and child sizes, so the sums can be redone by hand.
 */
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "ui_fixture.h"

namespace {
using namespace engine;
using ui_test::UiFixture;

class LayoutTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        // A 600x800 group whose upper-left corner is at canvas (240, 1360).
        group = Centered(canvas, "Group", {0, 0}, {600, 800});
    }
    // Children start at the group's centre, so a child the layout has not touched is easy to tell
    // from one placed at the upper left.
    RectTransform* Child(const std::string& name, glm::vec2 size) { return Centered(group, name, {0, 0}, size); }
    // Distance of a child's upper-left corner from the group's upper-left corner (x right, y down).
    glm::vec2 Offset(RectTransform* r) const {
        // Canvas y grows upwards, so the top edge is subtracted from 1360 to get a distance
        // downwards. The corner is fixed in the code, so results hold only while the group keeps
        // its position and size.
        const UiRect c = r->canvasRect();
        return {c.min.x - 240.0f, 1360.0f - c.max.y};
    }
    Canvas* canvas = nullptr;
    RectTransform* group = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenWithPaddingAndSpacing) {
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom: A starts at (10, 30), and 30 is lost in width and 70
    // in height.
    v->padding = {10, 20, 30, 40};
    v->spacing = 5;
    RectTransform* a = Child("A", {200, 100});
    RectTransform* b = Child("B", {150, 50});
    RectTransform* c = Child("C", {100, 80});
    LayoutRebuilder::ForceRebuild(*group);
    EXPECT_EQ(Offset(a), glm::vec2(10, 30));
    // Each child starts below the previous one plus the spacing: 30 + 100 + 5 = 135, then 135 + 50
    // + 5 = 190.
    EXPECT_EQ(Offset(b), glm::vec2(10, 135));
    EXPECT_EQ(Offset(c), glm::vec2(10, 190));
    // Axis 1 is the vertical one. The sum of 310 includes both paddings and two gaps, as nothing
    // follows the last child.
    EXPECT_EQ(v->sizes(1).preferred, 30 + 100 + 5 + 50 + 5 + 80 + 40);

    struct Case {
        UiAlignment alignment;
        glm::vec2 first;
    };
    // Content is 240 tall inside 800 - 70 = 730 of room; B is 150 wide inside 570.
    for (const Case& k : {Case{UiAlignment::MiddleCenter, {10 + (570 - 200) * 0.5f, 30 + (730 - 240) * 0.5f}},
                          Case{UiAlignment::LowerRight, {10 + 570 - 200, 30 + 730 - 240}}}) {
        // The children are moved as one block vertically but aligned one by one horizontally. For
        // A, 200 wide, the centre case gives (195, 275) and the lower-right case (380, 520).
        v->childAlignment = k.alignment;
        LayoutRebuilder::ForceRebuild(*group);
        EXPECT_EQ(Offset(a), k.first) << static_cast<int>(k.alignment);
    }
}

TEST_F(LayoutTest, ControlledChildrenFillTheCrossAxis) {
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->padding = {10, 20, 0, 0};
    v->controlChildWidth = true;
    RectTransform* a = Child("A", {200, 100});
    a->gameObject()->AddComponent<LayoutElement>()->flexibleWidth = 1;
    LayoutRebuilder::ForceRebuild(*group);
    // The child's own width of 200 is replaced by 600 - 10 - 20.
    EXPECT_EQ(a->rect().width(), 570.0f);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpareRoomByFlexibleWidth) {
    auto* h = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
    h->controlChildWidth = true;
    h->spacing = 10;
    // Zero widths make sure the final widths come from the layout elements and not from the
    // rectangles.
    RectTransform* a = Child("A", {0, 100});
    RectTransform* b = Child("B", {0, 100});
    auto* ea = a->gameObject()->AddComponent<LayoutElement>();
    ea->preferredWidth = 100;
    ea->flexibleWidth = 1;
    auto* eb = b->gameObject()->AddComponent<LayoutElement>();
    eb->preferredWidth = 100;
    eb->flexibleWidth = 3;
    LayoutRebuilder::ForceRebuild(*group);
    // 600 - 10 spacing - 200 preferred = 390 spare, split 1:3.
    EXPECT_NEAR(a->rect().width(), 100 + 97.5f, 1e-3f);
    EXPECT_NEAR(b->rect().width(), 100 + 292.5f, 1e-3f);
    // B starts after A's final width of 197.5 and the gap of 10.
    EXPECT_NEAR(Offset(b).x, 197.5f + 10, 1e-3f);
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumns) {
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 120};
    grid->spacing = {10, 20};
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 2;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(Child("Cell" + std::to_string(i), {10, 10}));
    LayoutRebuilder::ForceRebuild(*group);
    // Columns repeat every 100 + 10 and rows every 120 + 20, filling left to right and then down.
    // The fifth cell stands alone in the third row.
    const glm::vec2 want[5] = {{0, 0}, {110, 0}, {0, 140}, {110, 140}, {0, 280}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Offset(cells[static_cast<size_t>(i)]), want[i]) << i;
        // The grid overrides the children's own 10 x 10.
        EXPECT_EQ(cells[static_cast<size_t>(i)]->rect().size(), glm::vec2(100, 120));
    }
    // Five cells in two columns round up to three rows, hence 3 * 120 + 2 * 20 = 400.
    EXPECT_EQ(grid->sizes(1).preferred, 3 * 120 + 2 * 20);
}

TEST_F(LayoutTest, FitterSizesTheGroupToItsChildren) {
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    v->padding = {0, 0, 10, 10};
    v->spacing = 4;
    auto* fit = group->gameObject()->AddComponent<ContentSizeFitter>();
    fit->verticalFit = FitMode::PreferredSize;
    Child("A", {100, 50});
    Child("B", {100, 70});
    LayoutRebuilder::ForceRebuild(*group);
    // The group shrinks from 800 to 144. Offset() is not used here because its fixed corner no
    // longer applies after a resize.
    EXPECT_EQ(group->rect().height(), 10 + 50 + 4 + 70 + 10);
}

TEST_F(LayoutTest, MarkedDirtyLayoutsRebuildBeforeTheNextFrameEnds) {
    auto* v = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* a = Child("A", {100, 50});
    // No ForceRebuild here: adding the component and the child must be enough for the frame to lay
    // out the group.
    Step();
    EXPECT_EQ(Offset(a), glm::vec2(0, 0));
    RectTransform* b = Child("B", {100, 60});  // a new child marks the group
    // Until then B stays at the group's centre, with its corner at (250, 370).
    EXPECT_NE(Offset(b), glm::vec2(0, 50)) << "not placed before a frame runs";
    Step();
    EXPECT_EQ(Offset(b), glm::vec2(0, 50));
    a->gameObject()->SetActive(false);
    // With A inactive, B moves up by A's height of 50.
    Step();
    EXPECT_EQ(Offset(b), glm::vec2(0, 0)) << "a deactivated child leaves the layout";
    (void)v;
}

TEST_F(LayoutTest, IgnoredChildrenKeepTheirPlace) {
    group->gameObject()->AddComponent<VerticalLayoutGroup>();
    RectTransform* badge = Child("Badge", {40, 40});
    badge->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    // A is added after the badge, so landing at the very top shows that the badge takes no room in
    // the stack.
    RectTransform* a = Child("A", {100, 50});
    LayoutRebuilder::ForceRebuild(*group);
    EXPECT_EQ(Offset(a), glm::vec2(0, 0));
    // Zero is the position Child() gave it, the group's centre, so the layout has not moved it.
    EXPECT_EQ(badge->anchoredPosition, glm::vec2(0, 0));
}

}  // namespace
