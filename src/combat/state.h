#pragma once
// One behaviour of a fighting unit. A unit has exactly one current state, which gets a tick every
// frame; it changes behaviour only by switching to a new state object.
#include <cstddef>
#include <string>

#include "combat/state_pool.h"

namespace Brasswick {

class State {
public:
    virtual ~State() = default;
    virtual void Enter() {}
    virtual void Tick(float /*deltaTime*/) {}
    virtual void Exit() {}
    // Shown in StateMachine::stateName for inspection only.
    virtual const char* Name() const { return "State"; }

    // Switches make a state object each time; their storage is reused (state_pool.h).
    static void* operator new(std::size_t size) { return StatePool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { StatePool::Release(block, size); }
};

}  // namespace Brasswick
