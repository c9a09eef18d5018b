#pragma once
// An identified scene object with hit points (gold piles and the like).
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
};

}  // namespace Brasswick
