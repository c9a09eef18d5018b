#pragma once
// A draggable view over a larger content rectangle, with inertia, an elastic or clamped edge, and
// snapping an item to the middle of the view.
#include <functional>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class ScrollMovement : uint8_t { Unrestricted, Elastic, Clamped };
template <>
struct UiEnumNames<ScrollMovement> {
    static constexpr std::array names{"Unrestricted", "Elastic", "Clamped"};
};

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // its own rectangle when empty
    bool horizontal = false;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;        // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 40.0f;  // canvas units per wheel notch
    bool snapToItems = false;       // after a drag, bring the nearest content child to the middle
    float snapSpeed = 14.0f;        // 1/s, exponential approach

    template <class F>
    void Fields(F& f) {
        f("content", content);
        f("viewport", viewport);
        f("horizontal", horizontal);
        f("vertical", vertical);
        f("movementType", movementType);
        f("elasticity", elasticity);
        f("inertia", inertia);
        f("decelerationRate", decelerationRate);
        f("scrollSensitivity", scrollSensitivity);
        f("snapToItems", snapToItems);
        f("snapSpeed", snapSpeed);
    }

    glm::vec2 velocity() const { return velocity_; }
    bool isDragging() const { return dragging_; }
    // 0..1 per axis: 0 is the left / bottom end of the content, 1 the right / top.
    glm::vec2 normalizedPosition();
    void SetNormalizedPosition(glm::vec2 p);
    // Moves content to `anchoredPosition` at once (clamped when the movement is clamped).
    void SetContentPosition(glm::vec2 anchoredPosition);
    // Brings content child `index` to the middle of the view (as far as the edges allow).
    void SnapToItem(int index, bool animate = true);
    // The content child nearest the middle of the view, or -1.
    int NearestItem();
    bool isSnapping() const { return snapping_; }
    int snapTarget() const { return snapIndex_; }
    void StopMovement();

    std::function<void(glm::vec2)> onValueChanged;

    void OnBeginDrag(const UiPointerEvent& e) override;
    void OnDrag(const UiPointerEvent& e) override;
    void OnEndDrag(const UiPointerEvent& e) override;
    void OnScroll(const UiPointerEvent& e) override;
    void LateUpdate() override;
    void OnDisable() override;
    unsigned frameHooks() const override { return kLateUpdate; }

private:
    RectTransform* viewRect() const;
    void UpdateBounds();
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    glm::vec2 SnapPositionFor(int index);
    void SetPosition(glm::vec2 p);
    bool PointerLocal(glm::vec2 screen, glm::vec2& local) const;

    UiRect viewBounds_, contentBounds_;
    glm::vec2 velocity_{0.0f};
    glm::vec2 prevPosition_{0.0f};
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 snapPosition_{0.0f};
    bool dragging_ = false;
    bool snapping_ = false;
    int snapIndex_ = -1;
    int dragPointer_ = -1;
};

}  // namespace engine
