#include "levels/map_data.h"

namespace Brasswick {

void MapData::Init(SquadAnchor* controller, GameDifficulty, bool) {
    mobController = controller;
    // UIController.isInRaid lives with the home screen; until it exists the flag is kept here.
    isInRaid = managerRaid.Get() != nullptr;
}

}  // namespace Brasswick
