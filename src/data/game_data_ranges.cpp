/*
 * Forces the numbers of a loaded record into the ranges the game can calculate with, and describes
 * each change in a line of text. ClampGameDataRanges hands one Clamper to four helpers, each
 * walking its own part of the record and naming a field by its path. The Clamper picks the range
 * by kind of number and adds a line to the shared notes only when the value was outside it. List
 * sizes are left alone, so empty lists simply yield no notes.
 */
#include "data/game_data_ranges.h"

#include <algorithm>
#include <cmath>

namespace Brasswick {
namespace {

using GameDataLimits::kMaxCount;
using GameDataLimits::kMaxLevel;
using GameDataLimits::kMaxScale;

// Holds a reference to the caller's notes, so that vector must outlive it. Each public method
// stands for one kind of number; choosing the wrong one for a field changes which stored values
// survive a load.
class Clamper {
public:
    explicit Clamper(std::vector<std::string>& notes) : notes_(notes) {}

    void Level(const std::string& name, int& v) { Range(name, v, 1, kMaxLevel); }
    void Count(const std::string& name, int& v) { Range(name, v, 0, kMaxCount); }
    // The lower bound is -1 because that value marks "none", as for a missing hat or an empty
    // weapon.
    void Id(const std::string& name, int& v) { Range(name, v, -1, kMaxCount); }
    // The next weapon id: one past the highest id.
    void NextId(const std::string& name, int& v) { Range(name, v, 0, kMaxCount + 1); }
    // A multiplier must be above 0. A finite value that is too large drops to the limit, while
    // zero, negatives, NaN and infinity become the neutral 1: 2000000 turns into 1000000, but
    // infinity turns into 1.
    void Scale(const std::string& name, float& v) {
        if (std::isfinite(v) && v > 0 && v <= kMaxScale) return;
        const float was = v;
        v = std::isfinite(v) && v > 0 ? kMaxScale : 1.0f;
        notes_.push_back(name + " " + std::to_string(was) + " set to " + std::to_string(v));
    }
    // Unlike a scale, 0 is valid here and is also the fallback. -5, NaN and infinity become 0, and
    // 2000000000 becomes kMaxCount.
    void Amount(const std::string& name, float& v) {
        if (std::isfinite(v) && v >= 0 && v <= static_cast<float>(kMaxCount)) return;
        const float was = v;
        v = std::isfinite(v) && v > 0 ? static_cast<float>(kMaxCount) : 0.0f;
        notes_.push_back(name + " " + std::to_string(was) + " set to " + std::to_string(v));
    }

private:
    // Both bounds are inclusive, and a value in range returns before any text is built. A userGold
    // of -5 becomes 0 and leaves the note "userGold -5 clamped to 0".
    void Range(const std::string& name, int& v, int lo, int hi) {
        if (v >= lo && v <= hi) return;
        const int was = v;
        v = std::clamp(v, lo, hi);
        notes_.push_back(name + " " + std::to_string(was) + " clamped to " + std::to_string(v));
    }
    std::vector<std::string>& notes_;
};

// Index 2 of listAdsItem gives "listAdsItem[2]", to which callers append the member name.
std::string At(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

void ClampEquipment(Clamper& c, const std::string& name, EquipmentData& e) {
    c.Id(name + ".id", e.id);
    // The level goes through the id range because the empty marker stores -1 there; a floor of 0
    // or 1 would alter each empty slot on load.
    c.Id(name + ".equipmentLevel", e.equipmentLevel);
}

void ClampCurrencies(GameData& d, Clamper& c) {
    c.Count("userGold", d.userGold);
    c.Count("userTicket", d.userTicket);
    c.Count("userDiamond", d.userDiamond);
    c.Level("userLevel", d.userLevel);
    c.Count("selectedBodyID", d.selectedBodyID);
    c.Id("selectedHeadID", d.selectedHeadID);
    c.Count("newItemProgress", d.newItemProgress);
    c.Id("currentNewItemID", d.currentNewItemID);
    for (size_t i = 0; i < d.listAdsItem.size(); ++i) {
        c.Id(At("listAdsItem", i) + ".id", d.listAdsItem[i].id);
        c.Count(At("listAdsItem", i) + ".numberOfAds", d.listAdsItem[i].numberOfAds);
        c.Count(At("listAdsItem", i) + ".currentNumberOfAds", d.listAdsItem[i].currentNumberOfAds);
    }
}

void ClampSquad(GameData& d, Clamper& c) {
    for (size_t i = 0; i < d.boosterLevel.size(); ++i) c.Level(At("boosterLevel", i), d.boosterLevel[i]);
    c.Scale("damageScale", d.damageScale);
    c.Scale("hpScale", d.hpScale);
    // The upper bound is one above that of the ids, so a weapon holding the highest allowed id
    // still has a valid successor.
    c.NextId("storageData.currentIndex", d.storageData.currentIndex);
    for (size_t i = 0; i < d.storageData.listEquipment.size(); ++i)
        ClampEquipment(c, At("storageData.listEquipment", i), d.storageData.listEquipment[i]);
    for (size_t i = 0; i < d.currentEquipment.size(); ++i) {
        CurrentEquipmentData& slot = d.currentEquipment[i];
        c.Id(At("currentEquipment", i) + ".id", slot.id);
        c.Count(At("currentEquipment", i) + ".price", slot.price);
        // The held weapon gets the same treatment as stored ones, so an empty slot keeps its -1
        // marker and still answers true to IsEmpty.
        ClampEquipment(c, At("currentEquipment", i) + ".CurrentEquipment", slot.CurrentEquipment);
    }
    for (size_t i = 0; i < d.listCharacterData.size(); ++i)
        c.Level(At("listCharacterData", i) + ".playerLevel", d.listCharacterData[i].playerLevel);
}

void ClampWorld(GameData& d, Clamper& c) {
    for (size_t i = 0; i < d.landDatas.size(); ++i) {
        c.Id(At("landDatas", i) + ".id", d.landDatas[i].id);
        c.Count(At("landDatas", i) + ".progress", d.landDatas[i].progress);
    }
    for (size_t i = 0; i < d.conquerDatas.size(); ++i) {
        c.Id(At("conquerDatas", i) + ".id", d.conquerDatas[i].id);
        c.Count(At("conquerDatas", i) + ".lastUnitAmount", d.conquerDatas[i].lastUnitAmount);
    }
    c.Count("boatProcess", d.boatProcess);
    c.Count("currentArea", d.currentArea);
    c.Count("currentTile", d.currentTile);
    c.Count("currentConquerLevel", d.currentConquerLevel);
    c.Count("mapProgress", d.mapProgress);
    for (size_t i = 0; i < d.listRaidProgress.size(); ++i) {
        RaidProgress& raid = d.listRaidProgress[i];
        c.Count(At("listRaidProgress", i) + ".mapId", raid.mapId);
        c.Count(At("listRaidProgress", i) + ".mapProgress", raid.mapProgress);
        c.Count(At("listRaidProgress", i) + ".rewardAmount", raid.rewardAmount);
    }
}

void ClampProgress(GameData& d, Clamper& c) {
    QuestStats& q = d.questStats;
    c.Count("questStats.currentPointProgress", q.currentPointProgress);
    for (size_t i = 0; i < q.listQuest.size(); ++i) {
        Quest& quest = q.listQuest[i];
        const std::string name = At("questStats.listQuest", i);
        // Type and level may be -1, whereas the progress numbers below start at 0.
        c.Id(name + ".questType", quest.questType);
        c.Id(name + ".questLevel", quest.questLevel);
        c.Count(name + ".requiredProgress", quest.requiredProgress);
        c.Count(name + ".currentProgress", quest.currentProgress);
        // The reward is a float, so it needs the check for NaN and infinity that the integer range
        // lacks.
        c.Amount(name + ".rewardAmount", quest.rewardAmount);
    }
    c.Count("leftTillGuarantee", d.leftTillGuarantee);
    for (size_t i = 0; i < d.listBPProgress.size(); ++i) {
        BPProgressSlot& slot = d.listBPProgress[i];
        c.Count(At("listBPProgress", i) + ".level", slot.level);
        c.Count(At("listBPProgress", i) + ".currentProgress", slot.currentProgress);
        c.Count(At("listBPProgress", i) + ".requiredProgress", slot.requiredProgress);
    }
    c.Level("currentBPLevel", d.currentBPLevel);
    c.Amount("currentBPProgress", d.currentBPProgress);
    for (size_t i = 0; i < d.listAchievement.size(); ++i) {
        c.Count(At("listAchievement", i) + ".id", d.listAchievement[i].id);
        c.Count(At("listAchievement", i) + ".currentProgress", d.listAchievement[i].currentProgress);
    }
}

}  // namespace

std::vector<std::string> ClampGameDataRanges(GameData& data) {
    std::vector<std::string> notes;
    // The notes are declared first because the Clamper refers to them. The four helpers touch
    // separate fields, so their order decides only the order of the notes.
    Clamper c(notes);
    ClampCurrencies(data, c);
    ClampSquad(data, c);
    ClampWorld(data, c);
    ClampProgress(data, c);
    return notes;
}

}  // namespace Brasswick
