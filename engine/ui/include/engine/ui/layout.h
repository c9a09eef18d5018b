#pragma once
// Automatic layout. Groups place their active children; a LayoutElement states a child's
// minimum, preferred and flexible sizes; a ContentSizeFitter sizes its own rectangle to what it
// holds. Layout is rebuilt at once with LayoutRebuilder::ForceRebuild, or before drawing for
// anything marked dirty (groups mark themselves when children appear, go or change text).
#include "engine/core/component.h"
#include <vector>

#include "engine/ui/ui_types.h"

namespace engine {

class RectTransform;

struct LayoutSizes {
    float min = 0, preferred = 0, flexible = 0;
};

// Values below zero leave that size to the element's content.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    template <class F>
    void Fields(F& f) {
        f("ignoreLayout", ignoreLayout);
        f("minWidth", minWidth);
        f("minHeight", minHeight);
        f("preferredWidth", preferredWidth);
        f("preferredHeight", preferredHeight);
        f("flexibleWidth", flexibleWidth);
        f("flexibleHeight", flexibleHeight);
    }
    void OnEnable() override;
    void OnDisable() override;
    unsigned frameHooks() const override { return 0; }
};

class LayoutGroup : public Component {
public:
    UiPadding padding;
    UiAlignment childAlignment = UiAlignment::UpperLeft;

    // The sizes of the group as a whole along an axis (0 x, 1 y), as last calculated.
    const LayoutSizes& sizes(int axis) const { return sizes_[axis]; }
    // The own size at the last layout (a change of it lays out again).
    glm::vec2 lastSize() const { return lastSize_; }
    virtual void CalculateLayout(int axis) = 0;
    virtual void SetLayout(int axis) = 0;

    void MarkDirty();
    void OnEnable() override;
    void OnDisable() override;
    unsigned frameHooks() const override { return 0; }

protected:
    // Active children that take part in layout, in sibling order.
    void CollectChildren();
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    std::vector<RectTransform*> children_;
    LayoutSizes sizes_[2];
    glm::vec2 lastSize_{-1.0f, -1.0f};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false, controlChildHeight = false;
    bool childForceExpandWidth = false, childForceExpandHeight = false;

    template <class F>
    void Fields(F& f) {
        f("padding", padding);
        f("childAlignment", childAlignment);
        f("spacing", spacing);
        f("controlChildWidth", controlChildWidth);
        f("controlChildHeight", controlChildHeight);
        f("childForceExpandWidth", childForceExpandWidth);
        f("childForceExpandHeight", childForceExpandHeight);
    }

protected:
    void CalculateAlong(int axis, bool vertical);
    void SetAlong(int axis, bool vertical);
    LayoutSizes ChildSizes(RectTransform& child, int axis) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayout(int axis) override { CalculateAlong(axis, false); }
    void SetLayout(int axis) override { SetAlong(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayout(int axis) override { CalculateAlong(axis, true); }
    void SetLayout(int axis) override { SetAlong(axis, true); }
};

enum class GridConstraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };
template <>
struct UiEnumNames<GridConstraint> {
    static constexpr std::array names{"Flexible", "FixedColumnCount", "FixedRowCount"};
};

// Cells of one size, filled row by row from the upper left.
class GridLayoutGroup : public LayoutGroup {
public:
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    template <class F>
    void Fields(F& f) {
        f("padding", padding);
        f("childAlignment", childAlignment);
        f("cellSize", cellSize);
        f("spacing", spacing);
        f("constraint", constraint);
        f("constraintCount", constraintCount);
    }
    void CalculateLayout(int axis) override;
    void SetLayout(int axis) override;
};

enum class FitMode : uint8_t { Unconstrained, MinSize, PreferredSize };
template <>
struct UiEnumNames<FitMode> {
    static constexpr std::array names{"Unconstrained", "MinSize", "PreferredSize"};
};

class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    template <class F>
    void Fields(F& f) {
        f("horizontalFit", horizontalFit);
        f("verticalFit", verticalFit);
    }
    void Fit(int axis);
    void OnEnable() override;
    unsigned frameHooks() const override { return 0; }
};

// The sizes an element asks for along an axis: its LayoutElement, else its group, label or image.
LayoutSizes GetLayoutSizes(RectTransform& element, int axis);

namespace LayoutRebuilder {
// Lays out the tree that `rect` belongs to (from its top-most enclosing group) now.
void ForceRebuild(RectTransform& rect);
// Lays it out before the next drawing.
void MarkDirty(RectTransform& rect);
// Runs every pending rebuild (the interface system does this once a frame).
void RebuildDirty();
}  // namespace LayoutRebuilder

}  // namespace engine
