#pragma once
// Payload of EVENT_SOMEONE_HIT.
namespace Brasswick {

class StateMachine;

struct CharacterHit {
    StateMachine* attacker = nullptr;
    StateMachine* receiver = nullptr;
    bool isCrit = false;
};

}  // namespace Brasswick
