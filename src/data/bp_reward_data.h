#pragma once
// The battle-pass rewards, two rows per level (normal and premium): resource "Data/BPRewardData".
// Copies of the rows live in the saved record.
#include <optional>
#include <vector>

namespace Brasswick {

struct BPRewardData {
    static constexpr const char* kPath = "Data/BPRewardData";
    // Reward kinds as the battle-pass cards read them.
    static constexpr int kCoins = 0, kDiamonds = 1, kWeapon = 2, kChest = 3;

    int LEVEL = 0;
    int REWARD_TYPE = 0;
    int REWARD_AMOUNT = 0;  // coins or diamonds
    int IS_PREMIUM = 0;     // 0 normal track, 1 premium track
    int REWARD_LEVEL = 0;   // weapon level, or the ChestType of a chest
    int TYPE_WEAPON = -1;   // WeaponType of a weapon reward

    template <class F>
    void Fields(F& f) {
        f("LEVEL", LEVEL);
        f("REWARD_TYPE", REWARD_TYPE);
        f("REWARD_AMOUNT", REWARD_AMOUNT);
        f("IS_PREMIUM", IS_PREMIUM);
        f("REWARD_LEVEL", REWARD_LEVEL);
        f("TYPE_WEAPON", TYPE_WEAPON);
    }
    friend bool operator==(const BPRewardData&, const BPRewardData&) = default;

    static std::vector<BPRewardData>& listBPData();  // the running game's
    static std::vector<BPRewardData> GetListData();
    static std::optional<BPRewardData> GetData(int level, int isPremium);
};

}  // namespace Brasswick
