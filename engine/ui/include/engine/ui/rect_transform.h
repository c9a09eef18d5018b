#pragma once
// The rectangle of an interface element inside its parent's rectangle. Anchors are fractions of
// the parent; the pivot is a fraction of this rectangle; rotation (about z) and scale come from the
// object's Transform. Positions are in canvas units, y up, origin at the canvas's lower-left.
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
public:
    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f, 0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    template <class F>
    void Fields(F& f) {
        f("anchorMin", anchorMin);
        f("anchorMax", anchorMax);
        f("pivot", pivot);
        f("anchoredPosition", anchoredPosition);
        f("sizeDelta", sizeDelta);
    }

    // This rectangle in its own space: the pivot is the origin.
    UiRect rect() const;
    glm::vec2 size() const { return rect().size(); }
    // Own space to canvas space (affine: translation, rotation, scale).
    glm::mat3 localToCanvas() const;
    glm::vec2 LocalToCanvas(glm::vec2 local) const;
    glm::vec2 CanvasToLocal(glm::vec2 canvasPoint) const;
    // Axis-aligned bounds of the four corners in canvas space.
    UiRect canvasRect() const;

    RectTransform* parentRect() const;
    // The top-most canvas above (or on) this object; null outside any canvas.
    Canvas* rootCanvas() const;

    // Sets sizeDelta so that the size along the axis (0 x, 1 y) is `size` under the current anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Fill the parent: anchors 0..1, no size delta, no offset.
    void Stretch();

    // Layout groups re-arrange when an element appears or goes.
    void OnEnable() override;
    void OnDisable() override;
    unsigned frameHooks() const override { return 0; }
};

namespace ui_detail {
// What a rectangle resolves to, given its parent's.
struct ResolvedRect {
    UiRect rect;          // own space
    glm::mat3 toCanvas{1.0f};
};
ResolvedRect Resolve(const RectTransform& r, const ResolvedRect* parent);
ResolvedRect ResolveChain(const RectTransform& r);
}  // namespace ui_detail

}  // namespace engine
