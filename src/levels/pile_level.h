#pragma once
// One gold plate of a pile. It only marks the object: the pile stacks, counts and removes plates.
#include "engine/core/component.h"

namespace Brasswick {

class PileLevel : public engine::Component {
public:
    template <class F>
    void Fields(F&) {}
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
