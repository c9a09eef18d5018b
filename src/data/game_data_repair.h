#pragma once
// Brings a record read from storage back into the shape every reader relies on. Run after every
// load; a new record passes through unchanged. Rules, each logged when it applies:
//  - boosterLevel: cut to three entries, missing ones are level 1.
//  - currentEquipment: cut to five slots, missing slots take their defaults (slot i locked at its
//    price, slot 0 open).
//  - listCharacterData: an empty list gets one member at level 1.
//  - questStats.listQuest: fewer than three quests are filled with blank (not yet drawn) quests.
//  - listRaidProgress: fewer than six raids are filled with the default raids of those ids.
//  - map lists: names that are not safe resource paths, or that name no "Map/<name>" in the
//    content (when the content is there to ask), are dropped from every list; a full list
//    (bonus, normal-level, raid, boss) left empty is refilled from the defaults, since level
//    loading draws from it. Rotation copies may be empty (every map used) and are not refilled.
//  - numbers: clamped to the ranges of game_data_ranges.h (levels 1..100000, counts 0..10^9).
//  - storageData.currentIndex: raised above the highest stored weapon id, so ids stay unique.
//  - battle pass: an empty reward track is rebuilt from the tables (season restarted at level 1);
//    currentBPLevel is at least 1.
//  - listAchievement: rows the table gained since the record was made are appended.
#include <string>
#include <vector>

#include "data/game_data.h"

namespace Brasswick {

// Returns the number of rules that changed something. Changes that drop or alter a stored value
// (a clamp, a dropped map name) are also added to `lost`, if given, so the caller can keep the text.
int RepairGameData(GameData& data, std::vector<std::string>* lost = nullptr);

}  // namespace Brasswick
