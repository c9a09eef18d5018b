#pragma once
// Puts the groups of waiting allies of a level where its ManagerAllyMob says: one group at each
// marker of listAllyMobData (any object of the level; its position is where the group stands).
// The groups are the AllyMob objects below the manager, reused; when there is none yet, one is
// made from the group template "Units/AllyMob".
#include "combat/manager_ally_mob.h"

namespace Brasswick {

class AllyMob;

constexpr const char* kAllyMobTemplate = "Units/AllyMob";

// The number of groups placed. Markers that are gone are skipped with a log line.
int LayOutAllyMobs(ManagerAllyMob& manager);

}  // namespace Brasswick
