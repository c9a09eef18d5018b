#pragma once
// A target that takes every hit without dying and shows each as a floating damage number (demo
// scenes, shooting practice).
#include "combat/state_machine.h"
#include "combat/text_damage.h"
#include "core/ez.h"

namespace Brasswick {

class TrainingDummy : public StateMachine {
public:
    Pool<TextDamage> listText;
    float numberHeight = 2.6f;
    float takenDamage = 0.0f;
    int hitCount = 0;

    template <class F>
    void Fields(F& f) {
        StateMachine::Fields(f);
        f("listText", listText);
        f("numberHeight", numberHeight);
    }

    void Hit(float damage, StateMachine* attacker, bool isCrit) override;
};

}  // namespace Brasswick
