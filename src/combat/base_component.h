#pragma once
// An identified scene object with hit points (gold piles and the like).
#include <algorithm>
#include <cmath>

#include "combat/id_component.h"

namespace Brasswick {

class BaseComponent : public IDComponent {
public:
    int Hp = 0;

    template <class F>
    void Fields(F& f) {
        IDComponent::Fields(f);
        f("Hp", Hp);
    }

    // What a shot or blast that reaches this object does to it. Plain objects count whole hit
    // points; kinds with their own reaction (gold piles) override it.
    virtual void OnCollisionWithProjectile(float damage) {
        if (!std::isfinite(damage)) return;
        Hp = std::max(0, Hp - static_cast<int>(std::lround(damage)));
    }
};

}  // namespace Brasswick
