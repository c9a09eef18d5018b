/*
 * Reads and writes an object's local height, choosing between anchored and transform position by
 * the same test in both directions, so a value read can be written back. A null object reads as 0
 * and ignores writes.
 */
#include "core/ui_position.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace Brasswick {

float LocalY(const engine::GameObject* object) {
    if (!object) return 0.0f;
    if (const auto* r = object->GetComponent<engine::RectTransform>()) return r->anchoredPosition.y;
    return object->transform().localPosition().y;
}

void SetLocalY(engine::GameObject* object, float y) {
    if (!object) return;
    if (auto* r = object->GetComponent<engine::RectTransform>()) {
        r->anchoredPosition.y = y;
        return;
    }
    glm::vec3 p = object->transform().localPosition();
    p.y = y;
    object->transform().SetLocalPosition(p);
}

}  // namespace Brasswick
