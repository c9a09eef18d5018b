#pragma once
// Difficulty of a level or raid. A raid's saved progress counts past NIGHTMARE once that is won.
namespace Brasswick {

enum class GameDifficulty : int {
    NORMAL = 0,
    HARD = 1,
    NIGHTMARE = 2,
};

}  // namespace Brasswick
