/*
 * Builds new player records and answers booster cost, merge and hat queries from the record's own
 * lists. Both ways of making a default record pass through the private constructor, which sets the
 * season end; the public one then adds the table rows and sets the volume.
 */
#include "data/game_data.h"

#include <algorithm>
#include <map>
#include <utility>

#include "data/local_time.h"
#include "engine/audio/audio.h"

namespace Brasswick {

namespace {
// Level 1 costs 1 × 100 + 200 = 300.
int UpgradeCost(int level) { return level * 100 + 200; }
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
    // front() needs an element, so an empty list is priced as level 0, which is 200.
    if (boosterLevel.empty()) return UpgradeCost(0);
    int high = boosterLevel.front();
    int low = boosterLevel.front();
    for (size_t i = 1; i < boosterLevel.size(); ++i) {
        if (boosterLevel[i] > high)
            high = boosterLevel[i];
        else
            low = boosterLevel[i];
    }
    return UpgradeCost(high + low);
}

int GameData::GetTotalUpgradeLevelCost() const {
    int total = 0;
    for (int level : boosterLevel) total += UpgradeCost(level);
    return total;
}

bool GameData::CheckItem() const {
    std::map<std::pair<WeaponType, int>, int> counts;
    for (const EquipmentData& e : storageData.listEquipment) {
        if (e.equipmentLevel >= 3) continue;
        // A new key starts at zero, so the fifth weapon of one type and level ends the walk.
        if (++counts[{e.weaponType, e.equipmentLevel}] >= 5) return true;
    }
    return false;
}

// The pointer goes into listAdsItem, so growing that list or reloading the record invalidates it.
AdsItem* GameData::GetAdsItem(int id) {
    for (AdsItem& item : listAdsItem)
        if (item.id == id) return &item;
    return nullptr;
}

}  // namespace Brasswick
