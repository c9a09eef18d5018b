#pragma once
// A particle burst marking an impact; scaled by the blast radius, back to its pool when it ends.
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/render/particle_system.h"

namespace Brasswick {

class HitEffect : public engine::Component {
public:
    engine::Handle<engine::ParticleSystem> ps;
    bool canDisapear = false;
    float timeLeft = 0.0f;
    float radius = 1.0f;

    template <class F>
    void Fields(F& f) {
        f("ps", ps);
    }
    unsigned frameHooks() const override { return kUpdate; }

    void Init(float radius);
    void Update() override;
};

}  // namespace Brasswick
