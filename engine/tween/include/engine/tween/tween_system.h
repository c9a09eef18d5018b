#pragma once
// The engine system that owns the tween pool and advances every tween in the Update phase (after
// behaviours' Update, routines and delayed calls; before LateUpdate).
#include <cstddef>
#include <memory>

#include "engine/core/engine.h"

namespace engine {

inline constexpr int kTweenSystemOrder = 500;

class TweenSystem final : public System {
public:
    TweenSystem();
    ~TweenSystem() override;

    // The installed system of the running engine, or null.
    static TweenSystem* Current();

    void Update() override;

    // Slots made so far (the pool grows, never shrinks).
    size_t poolCapacity() const;

    struct State;
    State& state() { return *state_; }

private:
    std::unique_ptr<State> state_;
};

// Installs the tween system on `engine` (once; later calls return the same system). Making a tween
// on an engine without one installs it with the default order.
TweenSystem* InstallTweens(Engine& engine, int order = kTweenSystemOrder);

}  // namespace engine
