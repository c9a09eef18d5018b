#pragma once
// The fill bar of the start screen: fills over a given time of game time, then calls back.
#include <functional>

#include "core/manager_timer.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"

namespace Brasswick {

class PanelLoading : public engine::Component {
public:
    engine::Handle<engine::Image> imgValue;  // the fill image

    template <class F>
    void Fields(F& f) {
        f("imgValue", imgValue);
    }

    // Fills imgValue over loadTime seconds; at the end calls `action` (when given) and, unless
    // keepVisible, deactivates the panel.
    void Init(float loadTime, std::function<void()> action, bool keepVisible);

    const ManagerTimer& timer() const { return timer_; }
    unsigned frameHooks() const override { return 0; }

private:
    ManagerTimer timer_{false, this};
};

}  // namespace Brasswick
