#pragma once
// Which boss a boss level fights; stored in level documents as integers.
namespace Brasswick {

enum class BossType : int { NONE = 0, Blue = 1, Green = 2, Orange = 3 };

}  // namespace Brasswick
