#pragma once
// Marks the trigger where the squad stops for the final fight; the squad's centre member knows the
// zone by this component.
#include "engine/core/component.h"

namespace Brasswick {

class FightingZone : public engine::Component {
public:
    template <class F>
    void Fields(F&) {}
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
