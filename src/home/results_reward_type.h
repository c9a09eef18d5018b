#pragma once
// The currency the level results panel pays: coins, or diamonds after a good battle royale
// placement. Not the chest reward kinds of data/reward_type.h; the values index the panel's icons.
namespace Brasswick::Results {

enum class RewardType : int {
    GOLD = 0,
    DIAMOND = 1,
};

}  // namespace Brasswick::Results
