#pragma once
// The values a new player record starts with, shared by the constructor and by the repair of
// stored records.
#include <string>
#include <vector>

#include "data/equipment_data.h"
#include "data/raid_progress.h"

namespace Brasswick {

namespace GameDataDefaults {
inline constexpr int kBoosterCount = 3;
inline constexpr int kEquipmentSlotCount = 5;
inline constexpr int kRaidCount = 6;
inline constexpr double kSeasonSeconds = 2592000.0;  // 30 days

std::vector<std::string> BonusMaps();
std::vector<std::string> AlphabetMaps();
std::vector<std::string> RaidMaps();
std::vector<std::string> BossMaps();
// Slot `index` (0..4): open and free for 0, then locked at 50, 250, 1250, 5000 diamonds.
CurrentEquipmentData EquipmentSlot(int index);
std::vector<CurrentEquipmentData> EquipmentSlots();
// Raid `index` (0..5): "RAID <index + 1>", paying 1000 × (index + 1).
RaidProgress Raid(int index);
std::vector<RaidProgress> Raids();
}  // namespace GameDataDefaults

}  // namespace Brasswick
