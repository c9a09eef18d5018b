#include "engine/ui/safe_area_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace engine {

void SafeAreaPanel::Apply() {
    auto* r = gameObject()->GetComponent<RectTransform>();
    if (!r) return;
    const glm::vec2 screen = Ui::ScreenSize();
    const UiRect safe = Ui::SafeArea();  // top-left origin
    const UiRect key{safe.min / screen, safe.max / screen};
    if (key.min == applied_.min && key.max == applied_.max) return;
    applied_ = key;
    // Anchors count from the bottom; the safe area from the top.
    r->anchorMin = {key.min.x, 1.0f - key.max.y};
    r->anchorMax = {key.max.x, 1.0f - key.min.y};
    r->sizeDelta = {0, 0};
    r->anchoredPosition = {0, 0};
}

}  // namespace engine
