#pragma once
// Payload of EVENT_SOMEONE_HIT, sent by pointer (read with PayloadAs during the raise).
namespace Brasswick {

class StateMachine;

struct CharacterHit {
    StateMachine* attacker = nullptr;
    StateMachine* receiver = nullptr;
    bool isCrit = false;
};

}  // namespace Brasswick
