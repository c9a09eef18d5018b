#include "home/results_canvas_point.h"

#include "engine/ui/rect_transform.h"

namespace Brasswick {

glm::vec2 CanvasPointOf(const engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) return rect->LocalToCanvas({0.0f, 0.0f});
    const glm::vec3 p = object.transform().position();
    return {p.x, p.y};
}

glm::vec2 CanvasCenterOf(const engine::GameObject& object) {
    if (auto* rect = object.GetComponent<engine::RectTransform>()) return rect->LocalToCanvas(rect->rect().center());
    return CanvasPointOf(object);
}

void MoveToCanvasPoint(engine::GameObject& object, glm::vec2 canvasPoint) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!parent) {
        object.transform().SetPosition({canvasPoint, object.transform().position().z});
        return;
    }
    // The pivot sits at anchor point + anchoredPosition in the parent's space, so a shift there
    // moves it by the same amount.
    const glm::vec2 now = rect->LocalToCanvas({0.0f, 0.0f});
    rect->anchoredPosition += parent->CanvasToLocal(canvasPoint) - parent->CanvasToLocal(now);
}

}  // namespace Brasswick
