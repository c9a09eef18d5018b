#pragma once
// Payload of EVENT_UPGRADE_STAT: which scale a booster raised.
namespace Brasswick {

enum class UpgradeStatsType : int { Hp = 0, Atk = 1 };

}  // namespace Brasswick
