/*
 * Builds the starting map names, equipment slots and raids as new lists on each call, so callers
 * may change what they receive. The slot and raid lists are made from the single-item functions,
 * which the repair step also calls for missing entries, so repaired and new records get the same
 * values.
 */
#include "data/game_data_defaults.h"

namespace Brasswick::GameDataDefaults {

std::vector<std::string> BonusMaps() { return {"mapGold0", "mapGold1", "mapGold2"}; }

std::vector<std::string> AlphabetMaps() {
    return {"map1",  "map4",  "map8",  "map9",  "map12", "map16", "map17", "map20",
            "map24", "map25", "map28", "map32", "map33", "map36", "map40"};
}

std::vector<std::string> RaidMaps() {
    std::vector<std::string> maps;
    // Names run from mapRaidNormal0 to mapRaidNormal5.
    for (int i = 0; i < kRaidCount; ++i) maps.push_back("mapRaidNormal" + std::to_string(i));
    return maps;
}

std::vector<std::string> BossMaps() { return {"mapBoss0", "mapBoss1", "mapBoss2"}; }

CurrentEquipmentData EquipmentSlot(int index) {
    static constexpr int kPrices[kEquipmentSlotCount] = {0, 50, 250, 1250, 5000};
    CurrentEquipmentData slot;
    slot.id = index;
    slot.isLocked = index != 0;
    // The range test guards the array; an index outside 0..4 gets price 0.
    slot.price = index >= 0 && index < kEquipmentSlotCount ? kPrices[index] : 0;
    return slot;
}

std::vector<CurrentEquipmentData> EquipmentSlots() {
    std::vector<CurrentEquipmentData> slots;
    for (int i = 0; i < kEquipmentSlotCount; ++i) slots.push_back(EquipmentSlot(i));
    return slots;
}

RaidProgress Raid(int index) {
    RaidProgress raid;
    raid.mapId = index;
    // Index 2 gives "RAID 3" and a reward of 3000.
    raid.mapName = "RAID " + std::to_string(index + 1);
    raid.rewardAmount = 1000 * (index + 1);
    return raid;
}

std::vector<RaidProgress> Raids() {
    std::vector<RaidProgress> raids;
    for (int i = 0; i < kRaidCount; ++i) raids.push_back(Raid(i));
    return raids;
}

}  // namespace Brasswick::GameDataDefaults
