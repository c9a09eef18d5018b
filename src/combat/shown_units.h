#pragma once
// The units and waiting allies shown in a running game (enabled, on active objects), kept as they
// are shown and hidden, in the order they were shown, so a watcher reads them without searching
// the scene every frame.
#include <vector>

namespace engine {
class Engine;
}

namespace Brasswick {

class StateMachine;
class Ally;

struct ShownUnits {
    std::vector<StateMachine*> units;
    std::vector<Ally*> allies;
};

// `engine`'s lists; empty until something is shown there.
const ShownUnits& ShownUnitsIn(engine::Engine& engine);

// Called by StateMachine and Ally from OnEnable and OnDisable.
void ShowUnit(StateMachine& unit);
void HideUnit(StateMachine& unit);
void ShowAlly(Ally& ally);
void HideAlly(Ally& ally);

}  // namespace Brasswick
