#pragma once
// An integer identity for scene objects: allies, piles, projectiles, enemy groups, weapon boxes.
#include "engine/core/component.h"

namespace Brasswick {

class IDComponent : public engine::Component {
public:
    int ID = 0;

    template <class F>
    void Fields(F& f) {
        f("ID", ID);
    }
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
