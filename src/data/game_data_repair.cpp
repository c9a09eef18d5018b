#include "data/game_data_repair.h"

#include <algorithm>
#include <string>

#include "core/ez.h"
#include "engine/core/resources.h"

namespace Brasswick {
namespace {

class Repairs {
public:
    void Note(const std::string& what) {
        Ez::Log("GameData repair: " + what);
        ++count;
    }
    int count = 0;
};

void RepairBoosters(GameData& d, Repairs& r) {
    const size_t n = GameDataDefaults::kBoosterCount;
    if (d.boosterLevel.size() == n) return;
    r.Note("boosterLevel had " + std::to_string(d.boosterLevel.size()) + " entries");
    d.boosterLevel.resize(n, 1);
}

void RepairEquipmentSlots(GameData& d, Repairs& r) {
    const size_t n = GameDataDefaults::kEquipmentSlotCount;
    if (d.currentEquipment.size() == n) return;
    r.Note("currentEquipment had " + std::to_string(d.currentEquipment.size()) + " slots");
    if (d.currentEquipment.size() > n) d.currentEquipment.resize(n);
    for (size_t i = d.currentEquipment.size(); i < n; ++i)
        d.currentEquipment.push_back(GameDataDefaults::EquipmentSlot(static_cast<int>(i)));
}

void RepairCharacters(GameData& d, Repairs& r) {
    if (!d.listCharacterData.empty()) return;
    r.Note("listCharacterData was empty");
    d.listCharacterData.emplace_back();
}

void RepairQuests(GameData& d, Repairs& r) {
    auto& quests = d.questStats.listQuest;
    if (quests.size() >= static_cast<size_t>(QuestStats::kQuestCount)) return;
    r.Note("listQuest had " + std::to_string(quests.size()) + " quests");
    quests.resize(QuestStats::kQuestCount);
}

void RepairRaids(GameData& d, Repairs& r) {
    auto& raids = d.listRaidProgress;
    const size_t n = GameDataDefaults::kRaidCount;
    if (raids.size() >= n) return;
    r.Note("listRaidProgress had " + std::to_string(raids.size()) + " raids");
    for (size_t i = raids.size(); i < n; ++i) raids.push_back(GameDataDefaults::Raid(static_cast<int>(i)));
}

void DropUnsafeNames(std::vector<std::string>& list, const char* name, Repairs& r) {
    const auto unsafe = [](const std::string& s) { return !engine::Resources::IsSafePath(s); };
    for (const std::string& s : list)
        if (unsafe(s)) r.Note(std::string("dropped unsafe map name '") + s + "' from " + name);
    list.erase(std::remove_if(list.begin(), list.end(), unsafe), list.end());
}

void RepairMapList(std::vector<std::string>& list, const char* name, std::vector<std::string> (*defaults)(),
                   Repairs& r) {
    DropUnsafeNames(list, name, r);
    if (!list.empty() || !defaults) return;
    r.Note(std::string(name) + " was empty");
    list = defaults();
}

void RepairMaps(GameData& d, Repairs& r) {
    RepairMapList(d.listNormalMap, "listNormalMap", nullptr, r);
    RepairMapList(d.listBonusMap, "listBonusMap", GameDataDefaults::BonusMaps, r);
    RepairMapList(d.listAlphabetMap, "listAlphabetMap", GameDataDefaults::AlphabetMaps, r);
    RepairMapList(d.listRaidMap, "listRaidMap", GameDataDefaults::RaidMaps, r);
    RepairMapList(d.listBossMap, "listBossMap", GameDataDefaults::BossMaps, r);
    DropUnsafeNames(d.tempListNormalMap, "tempListNormalMap", r);
    DropUnsafeNames(d.tempListBonusMap, "tempListBonusMap", r);
    DropUnsafeNames(d.tempListAlphabetMap, "tempListAlphabetMap", r);
    DropUnsafeNames(d.tempListRaidMap, "tempListRaidMap", r);
    DropUnsafeNames(d.tempListBossMap, "tempListBossMap", r);
}

void RepairStorageIndex(GameData& d, Repairs& r) {
    int next = d.storageData.currentIndex;
    for (const EquipmentData& e : d.storageData.listEquipment) next = std::max(next, e.id + 1);
    if (next == d.storageData.currentIndex) return;
    r.Note("storageData.currentIndex raised to " + std::to_string(next));
    d.storageData.currentIndex = next;
}

void RepairBattlePass(GameData& d, Repairs& r) {
    if (d.listBPSlot.empty()) {
        std::vector<BPRewordSlot> slots;
        std::vector<BPProgressSlot> progress;
        BuildBattlePass(slots, progress);
        if (!slots.empty()) {
            r.Note("battle pass rebuilt from the tables");
            d.listBPSlot = std::move(slots);
            d.listBPProgress = std::move(progress);
            d.currentBPLevel = 1;
        }
    }
    if (d.currentBPLevel < 1) {
        r.Note("currentBPLevel was below 1");
        d.currentBPLevel = 1;
    }
}

void RepairAchievements(GameData& d, Repairs& r) {
    if (AchievementData::listAchievementData().empty())
        AchievementData::listAchievementData() = AchievementData::GetListData();
    const auto& table = AchievementData::listAchievementData();
    if (d.listAchievement.size() >= table.size()) return;
    r.Note("listAchievement gained " + std::to_string(table.size() - d.listAchievement.size()) + " rows");
    AppendAchievements(d.listAchievement, table);
}

}  // namespace

int RepairGameData(GameData& data) {
    Repairs r;
    RepairBoosters(data, r);
    RepairEquipmentSlots(data, r);
    RepairCharacters(data, r);
    RepairQuests(data, r);
    RepairRaids(data, r);
    RepairMaps(data, r);
    RepairStorageIndex(data, r);
    RepairBattlePass(data, r);
    RepairAchievements(data, r);
    return r.count;
}

}  // namespace Brasswick
