/*
 * Brings a loaded record into the shape the game expects: lists get their needed lengths, unusable
 * map names go, numbers are clamped, and missing battle pass or achievement rows come from the
 * tables. RepairGameData runs the steps in a fixed order on one record, and they report through a
 * shared Repairs object. That object logs and counts each repair, and passes losses of stored
 * values on to the caller's list. A step that finds nothing wrong leaves the record and the count
 * unchanged.
 */
#include "data/game_data_repair.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "core/ez.h"
#include "data/game_data_ranges.h"
#include "engine/core/resources.h"

namespace Brasswick {
namespace {

class Repairs {
public:
    // The list may be null when the caller doesn't need the losses; they are still logged and
    // counted.
    explicit Repairs(std::vector<std::string>* lost) : lost_(lost) {}
    void Note(const std::string& what) {
        Ez::Log("GameData repair: " + what);
        ++count;
    }
    // A stored value changed or dropped, not only filled in.
    void NoteLoss(const std::string& what) {
        // Note does the counting, so a loss raises the count once, not twice.
        Note(what);
        if (lost_) lost_->push_back(what);
    }
    int count = 0;

private:
    std::vector<std::string>* lost_;
};

void RepairBoosters(GameData& d, Repairs& r) {
    const size_t n = GameDataDefaults::kBoosterCount;
    if (d.boosterLevel.size() == n) return;
    r.Note("boosterLevel had " + std::to_string(d.boosterLevel.size()) + " entries");
    // Existing levels keep their place: 4, 7 becomes 4, 7, 1, and 4, 7, 2, 9 becomes 4, 7, 2.
    d.boosterLevel.resize(n, 1);
}

void RepairEquipmentSlots(GameData& d, Repairs& r) {
    const size_t n = GameDataDefaults::kEquipmentSlotCount;
    if (d.currentEquipment.size() == n) return;
    r.Note("currentEquipment had " + std::to_string(d.currentEquipment.size()) + " slots");
    if (d.currentEquipment.size() > n) d.currentEquipment.resize(n);
    // Filling starts at the first missing index, so each new slot gets the price of its position.
    // With three slots stored, slots 3 and 4 are added, locked at 1250 and 5000 diamonds.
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
    // Extra quests are kept; only a short list is extended, with default quests.
    if (quests.size() >= static_cast<size_t>(QuestStats::kQuestCount)) return;
    r.Note("listQuest had " + std::to_string(quests.size()) + " quests");
    quests.resize(QuestStats::kQuestCount);
}

void RepairRaids(GameData& d, Repairs& r) {
    auto& raids = d.listRaidProgress;
    const size_t n = GameDataDefaults::kRaidCount;
    // A longer list is kept whole, and added raids take the name and reward of their index: the
    // fifth becomes "RAID 5" paying 5000.
    if (raids.size() >= n) return;
    r.Note("listRaidProgress had " + std::to_string(raids.size()) + " raids");
    for (size_t i = raids.size(); i < n; ++i) raids.push_back(GameDataDefaults::Raid(static_cast<int>(i)));
}

// A name the level loader could not open: unsafe as a path, or no such map in the content. The
// content is only asked when it has the first level's map, i.e. when it is there to be asked.
class MapNameCheck {
public:
    MapNameCheck() : contentKnown_(engine::Resources::Exists("Map/map0")) {}
    bool Unusable(const std::string& name) const {
        // The path test comes first, so an unsafe name is never joined to "Map/" and looked up. It
        // applies even when the content is not there.
        if (!engine::Resources::IsSafePath(name)) return true;
        return contentKnown_ && !engine::Resources::Exists("Map/" + name);
    }

private:
    bool contentKnown_;
};

void DropUnusableNames(std::vector<std::string>& list, const char* name, const MapNameCheck& check, Repairs& r) {
    const auto unusable = [&](const std::string& s) { return check.Unusable(s); };
    // Reported before the erase, while the dropped names can still be read.
    for (const std::string& s : list)
        if (unusable(s)) r.NoteLoss(std::string("dropped unsafe or unknown map name '") + s + "' from " + name);
    list.erase(std::remove_if(list.begin(), list.end(), unusable), list.end());
}

void RepairMapList(std::vector<std::string>& list, const char* name, std::vector<std::string> (*defaults)(),
                   const MapNameCheck& check, Repairs& r) {
    DropUnusableNames(list, name, check, r);
    // Tested after the drop, so a list that lost all its names is refilled as well. A null
    // defaults means the list may stay empty.
    if (!list.empty() || !defaults) return;
    r.Note(std::string(name) + " was empty");
    list = defaults();
}

void RepairMaps(GameData& d, Repairs& r) {
    // One check serves all ten lists, so the content is probed for the first map once per repair.
    const MapNameCheck check;
    RepairMapList(d.listNormalMap, "listNormalMap", nullptr, check, r);
    RepairMapList(d.listBonusMap, "listBonusMap", GameDataDefaults::BonusMaps, check, r);
    RepairMapList(d.listAlphabetMap, "listAlphabetMap", GameDataDefaults::AlphabetMaps, check, r);
    RepairMapList(d.listRaidMap, "listRaidMap", GameDataDefaults::RaidMaps, check, r);
    RepairMapList(d.listBossMap, "listBossMap", GameDataDefaults::BossMaps, check, r);
    // The temp lists are only filtered and may end up empty; they get no defaults here.
    DropUnusableNames(d.tempListNormalMap, "tempListNormalMap", check, r);
    DropUnusableNames(d.tempListBonusMap, "tempListBonusMap", check, r);
    DropUnusableNames(d.tempListAlphabetMap, "tempListAlphabetMap", check, r);
    DropUnusableNames(d.tempListRaidMap, "tempListRaidMap", check, r);
    DropUnusableNames(d.tempListBossMap, "tempListBossMap", check, r);
}

void RepairRanges(GameData& d, Repairs& r) {
    for (const std::string& note : ClampGameDataRanges(d)) r.NoteLoss(note);
}

// Runs after the ranges are clamped, so every id is at most kMaxCount and next cannot overflow.
void RepairStorageIndex(GameData& d, Repairs& r) {
    std::int64_t next = d.storageData.currentIndex;
    // With currentIndex 5 and stored ids 4 and 7, next becomes 8, so a new weapon cannot repeat an
    // id. The index is only ever raised, and empty markers add 0.
    for (const EquipmentData& e : d.storageData.listEquipment) next = std::max<std::int64_t>(next, std::int64_t{e.id} + 1);
    if (next == d.storageData.currentIndex) return;
    r.Note("storageData.currentIndex raised to " + std::to_string(next));
    d.storageData.currentIndex = static_cast<int>(next);
}

void RepairBattlePass(GameData& d, Repairs& r) {
    if (d.listBPSlot.empty()) {
        std::vector<BPRewordSlot> slots;
        std::vector<BPProgressSlot> progress;
        BuildBattlePass(slots, progress);
        // Without tables the build yields no slots, and the stored progress and level are then
        // left untouched.
        if (!slots.empty()) {
            r.Note("battle pass rebuilt from the tables");
            d.listBPSlot = std::move(slots);
            // Slots and progress are replaced together so that both come from the same build, and
            // the level starts over with them.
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
    // Fills the running game's shared table if nothing has loaded it yet. If it stays empty, the
    // size test below ends the step.
    if (AchievementData::listAchievementData().empty())
        AchievementData::listAchievementData() = AchievementData::GetListData();
    const auto& table = AchievementData::listAchievementData();
    if (d.listAchievement.size() >= table.size()) return;
    r.Note("listAchievement gained " + std::to_string(table.size() - d.listAchievement.size()) + " rows");
    AppendAchievements(d.listAchievement, table);
}

}  // namespace

int RepairGameData(GameData& data, std::vector<std::string>* lost) {
    Repairs r(lost);
    RepairBoosters(data, r);
    RepairEquipmentSlots(data, r);
    RepairCharacters(data, r);
    RepairQuests(data, r);
    RepairRaids(data, r);
    RepairMaps(data, r);
    // Must come before the storage index step, which relies on clamped ids. Coming after the list
    // repairs, it also covers the entries they added.
    RepairRanges(data, r);
    RepairStorageIndex(data, r);
    RepairBattlePass(data, r);
    RepairAchievements(data, r);
    // 0 means that the record needed no repair.
    return r.count;
}

}  // namespace Brasswick
