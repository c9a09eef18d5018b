#pragma once
// Fits a panel to the screen's safe area (clear of notches and rounded corners) by its anchors,
// when the panel is created. The panel's parent should fill the screen.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/rect_transform.h"

namespace Brasswick {

class SafeArea : public engine::Component {
public:
    engine::Handle<engine::RectTransform> rectTransform;  // the one on this object when unset

    template <class F>
    void Fields(F& f) {
        f("rectTransform", rectTransform);
    }

    void Apply();
    void Awake() override { Apply(); }
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
