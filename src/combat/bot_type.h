#pragma once
// Strength of a computer-driven squad; the player's squad is NONE. Stable values.
namespace Brasswick {

enum class BotType : int { NONE = 0, Easy = 1, Normal = 2, Hard = 3 };

}  // namespace Brasswick
