#pragma once
// Keeps a panel inside the device's safe area (clear of notches and rounded corners) by setting its
// anchors; the panel's parent should fill the screen.
#include "engine/core/component.h"
#include "engine/ui/ui_types.h"

namespace engine {
class SafeAreaPanel : public Component {
public:
    template <class F>
    void Fields(F&) {}
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }
    unsigned frameHooks() const override { return kLateUpdate; }
    void Apply();

private:
    UiRect applied_{{-1, -1}, {-1, -1}};
};
}  // namespace engine
