#pragma once
// Payload of EVENT_RAID_START: how many waves the raid has and whether it offers skills (and so
// shows the skill gauge).
namespace Brasswick {

struct RaidStartData {
    int totalWave = 0;
    bool skillGauge = false;
};

}  // namespace Brasswick
