#pragma once
// The weapons demo scene's director: arms one squad member per listed weapon and starts the level,
// so the squad fires at the scene's training dummies.
#include <vector>

#include "combat/mob_controller.h"
#include "engine/core/component.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class WeaponsDemo : public engine::Component {
public:
    engine::Handle<MobController> squad;
    std::vector<int> weapons;  // WeaponType values, one member each

    template <class F>
    void Fields(F& f) {
        f("squad", squad);
        f("weapons", weapons);
    }
    unsigned frameHooks() const override { return kUpdate; }
    void Update() override;

private:
    bool done_ = false;
};

}  // namespace Brasswick
