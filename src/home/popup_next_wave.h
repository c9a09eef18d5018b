#pragma once
// The banner that sweeps across the screen between two raid waves, in four one-second steps: it
// grows beyond the left edge, slides to the middle, shrinks there and slides out to the right;
// then the popup closes. Its
// motion runs on unscaled time, so it plays the same whether or not the skill choice holds the
// game still, and it never touches the pause.
#include "core/popup.h"
#include "engine/tween/tween_handle.h"

namespace Brasswick {

class PopupNextWave : public Popup {
public:
    static constexpr float kOffsetX = 1000.0f;
    static constexpr float kSmallScale = 0.7f;
    static constexpr float kStepSeconds = 1.0f;  // each of the four steps; the sweep takes 4 s

    engine::Handle<engine::GameObject> imgTextNextWave;

    template <class F>
    void Fields(F& f) {
        Popup::Fields(f);
        f("imgTextNextWave", imgTextNextWave);
    }

    // Opens the popup (built from "Popups/PopupNextWave" on first use); null without a popup manager.
    static PopupNextWave* Show();

    // Starts the sweep from the left.
    void Init() override;
    bool sweeping() const { return sweep_.IsActive(); }

    void OnDisable() override;
    unsigned frameHooks() const override { return 0; }

private:
    engine::TweenHandle sweep_;
};

}  // namespace Brasswick
