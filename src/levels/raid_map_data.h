#pragma once
// Payload of EVENT_RAID_CHANGE_WAVE: the wave that starts (counted from 1) of how many.
namespace Brasswick {

struct RaidMapData {
    int totalWave = 0;
    int currentWave = 0;
};

}  // namespace Brasswick
