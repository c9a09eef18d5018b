#pragma once
// A group of waiting allies at one spot of the level; shows one ally at the group's position.
#include "combat/ally.h"
#include "core/ez.h"
#include "engine/core/component.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class AllyMob : public engine::Component {
public:
    Pool<Ally> listAlly;

    template <class F>
    void Fields(F& f) {
        f("listAlly", listAlly);
    }
    unsigned frameHooks() const override { return 0; }

    // The shown ally, or none when the pool is empty.
    Ally* Init();
};

}  // namespace Brasswick
