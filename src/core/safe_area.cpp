#include "core/safe_area.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui.h"

namespace Brasswick {

void SafeArea::Apply() {
    if (!rectTransform) rectTransform = gameObject()->GetComponent<engine::RectTransform>();
    engine::RectTransform* r = rectTransform.Get();
    if (!r) return;
    const glm::vec2 screen = engine::Ui::ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    // The safe area counts from the top of the screen, anchors from the bottom.
    const engine::UiRect safe = engine::Ui::SafeArea();
    r->anchorMin = {safe.min.x / screen.x, 1.0f - safe.max.y / screen.y};
    r->anchorMax = {safe.max.x / screen.x, 1.0f - safe.min.y / screen.y};
}

}  // namespace Brasswick
