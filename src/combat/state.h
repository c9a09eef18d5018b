#pragma once
// One behaviour of a fighting unit. A unit has exactly one current state, which gets a tick every
// frame; it changes behaviour only by switching to a new state object.
#include <string>

namespace Brasswick {

class State {
public:
    virtual ~State() = default;
    virtual void Enter() {}
    virtual void Tick(float /*deltaTime*/) {}
    virtual void Exit() {}
    // Shown in StateMachine::stateName for inspection only.
    virtual const char* Name() const { return "State"; }
};

}  // namespace Brasswick
