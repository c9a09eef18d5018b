// The map rotation as the player meets it: levels played one after another through the level
// manager, each won, each loading the map its own number and the rotation give.
#include <algorithm>
#include <set>

#include "combat/level_choice.h"
#include "data/end_game_data.h"
#include "data/game_data_store.h"
#include "levels_fixture.h"

namespace {
using namespace Brasswick;
using levels_test::LevelsTest;

// "*gold" and "*normal": a used-up rotation draws one of the full list.
constexpr const char* kAnyGold = "*gold";
constexpr const char* kAnyNormal = "*normal";

class RotationTest : public LevelsTest {
protected:
    // Plays level `n` as the level kinds do: loads it, raises userLevel around the result the way
    // each kind does, and wins. Returns the map it loaded.
    std::string PlayAndWin(int n) {
        DataUseInGame::gameData()->userLevel = n;
        ManagerGameplay* manager = StartScene();
        if (!manager || manager->loadedChoice().path.empty()) return "(none)";
        const bool bonus = manager->loadedChoice().kind == LevelKind::Bonus;
        if (!bonus) DataUseInGame::gameData()->userLevel = n + 1;
        ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, EndGameData{true, 1, bonus});
        if (bonus) DataUseInGame::gameData()->userLevel = n + 1;
        DataUseInGame::SaveData();
        return manager->loadedChoice().mapName;
    }

    static bool In(const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    }

    void ExpectMap(int level, const std::string& played, const std::string& expected) {
        const GameData& d = *DataUseInGame::gameData();
        if (expected == kAnyGold)
            EXPECT_TRUE(In(d.listBonusMap, played)) << "level " << level << " played " << played;
        else if (expected == kAnyNormal)
            EXPECT_TRUE(In(d.listAlphabetMap, played)) << "level " << level << " played " << played;
        else
            EXPECT_EQ(played, expected) << "level " << level;
    }
};

TEST_F(RotationTest, TheFirstThirtyLevelsOfANewRecord) {
    DataUseInGame::LoadData();
    // clang-format off
    const char* expected[31] = {
        "",
        "map0", "map1", "map4", "mapGold0", "mapRaidNormal0", "map8", "mapBoss0", "map9", "map12", "mapGold1",
        "map16", "map17", "map20", "mapGold2", "mapRaidNormal1", "map24", "mapBoss1", "map25", "map28",
        // The gold maps are used up: level 20 draws one, and its win falls back to the normal rule,
        // which uses up "map32".
        kAnyGold,
        "map33", "map36", "map40", kAnyGold, "mapRaidNormal2", kAnyNormal, "mapBoss2", kAnyNormal, kAnyNormal,
        kAnyGold,
    };
    // clang-format on
    std::vector<std::string> normals;
    for (int n = 1; n <= 30; ++n) {
        const std::string played = PlayAndWin(n);
        ExpectMap(n, played, expected[n]);
        if (KindOfLevel(n) == LevelKind::Normal && expected[n] != std::string(kAnyNormal))
            normals.push_back(played);
    }
    // Every normal map once, in the list's order, before the first random draw.
    std::vector<std::string> list = GameData{}.listAlphabetMap;
    list.erase(std::find(list.begin(), list.end(), "map32"));
    EXPECT_EQ(normals, list);
    EXPECT_TRUE(DataUseInGame::gameData()->tempListAlphabetMap.empty());
    EXPECT_TRUE(DataUseInGame::gameData()->tempListBonusMap.empty());
    EXPECT_TRUE(DataUseInGame::gameData()->tempListBossMap.empty());
    EXPECT_EQ(DataUseInGame::gameData()->tempListRaidMap.size(), 3u);
}

// As the old rule left a record after ten levels: the gold rotation never moved, the raid level
// took a normal name and normal level 6 took the raid's, level 6's "map12" came again at level 8.
constexpr const char* kRecordSavedAfterTenLevels = R"({
    "userLevel": 11, "currentTut": -1,
    "tempListBonusMap": ["mapGold0", "mapGold1", "mapGold2"],
    "tempListAlphabetMap": ["map20", "map24", "map25", "map28", "map32", "map33", "map36", "map40"],
    "tempListRaidMap": ["mapRaidNormal1", "mapRaidNormal2", "mapRaidNormal3", "mapRaidNormal4", "mapRaidNormal5"],
    "tempListBossMap": ["mapBoss1", "mapBoss2"]
})";

TEST_F(RotationTest, ARecordSavedUnderTheOldRuleGoesOnWithoutARepeat) {
    store->SetString(GameDataStore::kKey, kRecordSavedAfterTenLevels);
    DataUseInGame::LoadData();
    ASSERT_EQ(DataUseInGame::gameData()->userLevel, 11);
    // The gold rotation stands where the old rule left it, at "mapGold0", and goes on from there.
    const std::set<std::string> playedBefore = {"map1",  "map4",           "map12",
                                                "map16", "mapRaidNormal0", "mapBoss0"};
    const char* expected[] = {"map20",    "map24", "map25", "mapGold0", "mapRaidNormal1", "map28",
                              "mapBoss1", "map32", "map33", "mapGold1", "map36",          "map40"};
    std::set<std::string> seen;
    for (int n = 11; n <= 22; ++n) {
        const std::string played = PlayAndWin(n);
        EXPECT_EQ(played, expected[n - 11]) << "level " << n;
        EXPECT_EQ(playedBefore.count(played), 0u) << "level " << n << " replays " << played;
        EXPECT_TRUE(seen.insert(played).second) << "level " << n << " repeats " << played;
    }
    // What the record stored is what goes on: nothing was reset or refilled.
    const std::optional<GameData> stored = GameDataStore::Read(*store);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->userLevel, 23);
    EXPECT_EQ(stored->tempListBonusMap, std::vector<std::string>{"mapGold2"});
    EXPECT_EQ(stored->tempListBossMap, std::vector<std::string>{"mapBoss2"});
    EXPECT_TRUE(stored->tempListAlphabetMap.empty());
}

TEST_F(RotationTest, ARaidChosenFromTheMenuLeavesTheRotationAsItIs) {
    DataUseInGame::LoadData();
    SaveGame::Get().MapForceStart = "mapRaid1";
    const GameData before = *DataUseInGame::gameData();
    DataUseInGame::gameData()->userLevel = 5;  // a raid number: the menu's raid is still not the rotation's
    ManagerGameplay* manager = StartScene();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->loadedChoice().kind, LevelKind::Forced);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, EndGameData{true, 1, false});
    const GameData& after = *DataUseInGame::gameData();
    EXPECT_EQ(after.tempListRaidMap, before.tempListRaidMap);
    EXPECT_EQ(after.tempListAlphabetMap, before.tempListAlphabetMap);
    EXPECT_EQ(after.tempListBonusMap, before.tempListBonusMap);
    EXPECT_EQ(after.tempListBossMap, before.tempListBossMap);
}

}  // namespace
