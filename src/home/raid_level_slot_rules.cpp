/*
 * Builds a raid's level object name and looks it up, so raid 3 becomes "Map/mapRaid3"; a negative
 * id fails before any lookup.
 */
#include "home/raid_level_slot_rules.h"

#include "engine/core/resources.h"

namespace Brasswick::RaidLevelRules {

std::string LevelName(int mapId) { return "mapRaid" + std::to_string(mapId); }

bool LevelExists(int mapId) { return mapId >= 0 && engine::Resources::Exists("Map/" + LevelName(mapId)); }

}  // namespace Brasswick::RaidLevelRules
