#pragma once
// One hit a unit takes: handed to the unit's group directly (StateMachine::ReportHit), and the
// payload of EVENT_SOMEONE_HIT for any sender on the bus.
namespace Brasswick {

class StateMachine;

struct CharacterHit {
    StateMachine* attacker = nullptr;
    StateMachine* receiver = nullptr;
    bool isCrit = false;
};

}  // namespace Brasswick
