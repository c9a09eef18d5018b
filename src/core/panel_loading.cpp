/*
 * Runs the loading bar from one timer: a step callback on every frame writes the fill amount, and
 * the done callback runs the action and then hides the panel. Both callbacks reach the panel
 * through a handle, so neither touches one that is gone.
 */
#include "core/panel_loading.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace Brasswick {

void PanelLoading::Init(float loadTime, std::function<void()> action, bool keepVisible) {
    engine::Handle<PanelLoading> self(this);
    auto fill = [self](double remaining, double total) {
        PanelLoading* p = self.Get();
        engine::Image* img = p ? p->imgValue.Get() : nullptr;
        if (!img) return;
        // The last frame overshoots the total; a zero-length bar is simply full.
        const double f = total > 0 ? (total - remaining) / total : 1.0;
        img->fillAmount = static_cast<float>(std::clamp(f, 0.0, 1.0));
    };
    if (engine::Image* img = imgValue.Get()) img->fillAmount = loadTime > 0 ? 0.0f : 1.0f;
    timer_.Set("Loading", loadTime, [self, action = std::move(action), keepVisible] {
        if (action) action();
        // Resolved only after the action has run, since the action may destroy the panel.
        if (PanelLoading* p = self.Get(); p && !keepVisible) p->gameObject()->SetActive(false);
    }, fill, 0);
}

}  // namespace Brasswick
