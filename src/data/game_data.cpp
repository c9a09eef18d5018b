/*
 * Builds a new player's record and answers questions about booster prices, possible merges and
 * ads-unlocked hats. Both ways of creating a record share the private constructor that sets the
 * season end; only the public one goes on to set the volume and read tables. The price methods
 * read boosterLevel and pass their result through one clamp, and an empty list counts as level 0.
 */
#include "data/game_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include "data/local_time.h"
#include "engine/audio/audio.h"

namespace Brasswick {

namespace {
// Prices are worked out in 64 bits and kept within 0..INT_MAX: a record's levels are clamped on
// load, but a sum of several costs must not wrap either way.
int ClampedPrice(std::int64_t price) {
    return static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()));
}
std::int64_t UpgradeCost64(std::int64_t level) { return level * 100 + 200; }
int UpgradeCost(std::int64_t level) { return ClampedPrice(UpgradeCost64(level)); }
}  // namespace

GameData::GameData(NoTables) { endDateToSeconds = LocalSecondsSinceYearOne() + GameDataDefaults::kSeasonSeconds; }

GameData::GameData() : GameData(NoTables{}) {
    engine::Audio::SetMasterVolume(1.0f);
    BuildBattlePass(listBPSlot, listBPProgress);
    AppendAchievements(listAchievement, AchievementData::GetListData());
}

GameData GameData::WithoutTables() { return GameData(NoTables{}); }

int GameData::GetHighestUpgradeLevel() const {
    return boosterLevel.empty() ? 0 : *std::max_element(boosterLevel.begin(), boosterLevel.end());
}

int GameData::GetHighestUpgradeCost() const { return UpgradeCost(GetHighestUpgradeLevel()); }

int GameData::GetLowestUpgradeCost() const {
    const int low = boosterLevel.empty() ? 0 : *std::min_element(boosterLevel.begin(), boosterLevel.end());
    return UpgradeCost(low);
}

int GameData::GetHighestAndLowestUpgradeCost() const {
    if (boosterLevel.empty()) return UpgradeCost(0);
    int high = boosterLevel.front();
    int low = boosterLevel.front();
    for (size_t i = 1; i < boosterLevel.size(); ++i) {
        // Levels 3, 1, 2 give high 3 and low 2, because the final 2 replaces the 1; the cost is (3
        // + 2) × 100 + 200 = 700.
        if (boosterLevel[i] > high)
            high = boosterLevel[i];
        else
            low = boosterLevel[i];
    }
    return UpgradeCost(std::int64_t{high} + low);
}

int GameData::GetTotalUpgradeLevelCost() const {
    std::int64_t total = 0;
    // Levels 1, 2, 3 cost 300 + 400 + 500 = 1200.
    for (int level : boosterLevel) total += UpgradeCost64(level);
    return ClampedPrice(total);
}

bool GameData::CheckItem() const {
    std::map<std::pair<WeaponType, int>, int> counts;
    for (const EquipmentData& e : storageData.listEquipment) {
        if (e.equipmentLevel >= 3) continue;
        // A new key starts at 0, so the fifth equal weapon ends the walk.
        if (++counts[{e.weaponType, e.equipmentLevel}] >= 5) return true;
    }
    return false;
}

// The pointer leads into listAdsItem, so it must not be kept while that list grows or the record
// is overwritten.
AdsItem* GameData::GetAdsItem(int id) {
    for (AdsItem& item : listAdsItem)
        if (item.id == id) return &item;
    return nullptr;
}

}  // namespace Brasswick
