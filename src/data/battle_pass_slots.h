#pragma once
// The battle-pass track as saved, and how a season is built from the tables.
#include <vector>

#include "data/bp_reward_data.h"

namespace Brasswick {

// One level's two rewards.
struct BPRewordSlot {
    BPRewardData dataNormal;
    BPRewardData dataPremium;
    bool isNormalClaimed = false;
    bool isPremiumClaimed = false;
    bool isFirstReach = false;

    template <class F>
    void Fields(F& f) {
        f("dataNormal", dataNormal);
        f("dataPremium", dataPremium);
        f("isNormalClaimed", isNormalClaimed);
        f("isPremiumClaimed", isPremiumClaimed);
        f("isFirstReach", isFirstReach);
    }
    friend bool operator==(const BPRewordSlot&, const BPRewordSlot&) = default;
};

// Kills still owed for one level not yet passed.
struct BPProgressSlot {
    int level = 0;
    int currentProgress = 0;
    int requiredProgress = 0;

    template <class F>
    void Fields(F& f) {
        f("level", level);
        f("currentProgress", currentProgress);
        f("requiredProgress", requiredProgress);
    }
    friend bool operator==(const BPProgressSlot&, const BPProgressSlot&) = default;
};

// A fresh season from fresh reads of the two battle-pass tables: levels 1 .. rows / 2 of the reward
// table (an odd last row is dropped). A level without a normal or premium row gets a blank row
// (LEVEL 0); one without a progress row requires 0 kills. Both lists are replaced.
void BuildBattlePass(std::vector<BPRewordSlot>& slots, std::vector<BPProgressSlot>& progress);

}  // namespace Brasswick
