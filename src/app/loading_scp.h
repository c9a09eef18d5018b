#pragma once
// The loading screen of the start scene: a bar that fills over 7 s. It hands over to "Gameplay"
// after 7 s, or earlier, after at least 2 s, once the ad layer's first load has finished.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "core/panel_loading.h"

namespace Brasswick {

class LoadingScp : public engine::Component {
public:
    static constexpr float kDuration = 7.0f;     // the bar's length and the latest hand-over
    static constexpr float kMinimumShown = 2.0f;  // never leave before this

    engine::Handle<PanelLoading> panel;  // the bar, shown on start
    std::string nextScene = "Gameplay";

    template <class F>
    void Fields(F& f) {
        f("panel", panel);
        f("nextScene", nextScene);
    }
    unsigned frameHooks() const override { return 0; }

    // Leaves for the next scene now (once).
    void Load();

    float count() const { return count_; }
    bool leaving() const { return leaving_; }

    void Start() override;

private:
    engine::Routine CheckAdsLoading();
    void LeaveNow();

    float count_ = 0;
    bool leaving_ = false;
};

}  // namespace Brasswick
