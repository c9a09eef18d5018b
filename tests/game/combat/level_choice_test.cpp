/*
 * Checks which map and level kind a given userLevel picks, how a handled result uses up names from
 * the rotation lists, and how the ground's tint and variant depend on the level. ChooseLevel reads
 * the front of the lists held in GameData and AdvanceRotation shortens them, so tests that check
 * list sizes start from a fresh GameData.
 */
#include <gtest/gtest.h>

#include "combat/level_choice.h"
#include "engine_fixture.h"

using namespace Brasswick;

namespace {

using LevelChoiceTest = testing_support::EngineTest;

// Choosing uses up no name: one GameData serves every row, and levels 2, 3 and 11 all still get
// map1.
TEST_F(LevelChoiceTest, ANewRecordLoadsTheFirstMapOfEachKind) {
    GameData data;
    struct Case {
        int level;
        const char* map;
        LevelKind kind;
    } cases[] = {
        {1, "map0", LevelKind::First},         {2, "map1", LevelKind::Normal},   {3, "map1", LevelKind::Normal},
        {4, "mapGold0", LevelKind::Bonus},     {5, "mapRaidNormal0", LevelKind::Raid},
        {7, "mapBoss0", LevelKind::Boss},      {10, "mapGold0", LevelKind::Bonus}, {11, "map1", LevelKind::Normal},
        {17, "mapBoss0", LevelKind::Boss},     {20, "mapGold0", LevelKind::Bonus},
    };
    for (const auto& c : cases) {
        data.userLevel = c.level;
        LevelChoice choice = ChooseLevel(data, "");
        EXPECT_EQ(choice.mapName, c.map) << "level " << c.level;
        EXPECT_EQ(choice.path, std::string("Map/") + c.map);
        EXPECT_EQ(choice.kind, c.kind) << "level " << c.level;
    }
}

// Level 7 would give mapBoss0 by rotation, so a Forced result shows that the name passed in took
// precedence.
TEST_F(LevelChoiceTest, AForcedMapWinsOverTheRotation) {
    GameData data;
    data.userLevel = 7;
    LevelChoice choice = ChooseLevel(data, "mapRaid3");
    EXPECT_EQ(choice.path, "Map/mapRaid3");
    EXPECT_EQ(choice.kind, LevelKind::Forced);
}

// userLevel as it is when the result is handled -> which rotation loses its first name.
TEST_F(LevelChoiceTest, WinningAdvancesTheRotationOfTheKindJustPlayed) {
    // The rotation goes by k = (userLevel - 1) % 10, because userLevel has already risen when the
    // result is handled. userLevel 8 gives k = 7 and a boss name goes; 11 gives k = 0 and a bonus
    // name goes.
    struct Case {
        int userLevelWhenHandled;
        const char* what;
        size_t normal, raid, boss, bonus;  // names left
    } cases[] = {
        {2, "won level 1: nothing", 15, 6, 3, 3},
        {4, "won normal level 3", 14, 6, 3, 3},
        {8, "won boss level 7", 15, 6, 2, 3},
        {7, "won normal level 6: the raid list (k = 6)", 15, 5, 3, 3},
        {6, "won raid level 5: a normal name", 14, 6, 3, 3},
        {11, "k = 0: a bonus name", 15, 6, 3, 2},
    };
    for (const auto& c : cases) {
        GameData data;
        data.userLevel = c.userLevelWhenHandled;
        AdvanceRotation(data, EndGameData{true, 1, false});
        EXPECT_EQ(data.tempListAlphabetMap.size(), c.normal) << c.what;
        EXPECT_EQ(data.tempListRaidMap.size(), c.raid) << c.what;
        EXPECT_EQ(data.tempListBossMap.size(), c.boss) << c.what;
        EXPECT_EQ(data.tempListBonusMap.size(), c.bonus) << c.what;
    }
    // A loss returns false and leaves all 15 normal names in place.
    GameData lost;
    lost.userLevel = 4;
    EXPECT_FALSE(AdvanceRotation(lost, EndGameData{false, 0.5f, false}));
    EXPECT_EQ(lost.tempListAlphabetMap.size(), 15u);
}

TEST_F(LevelChoiceTest, AWonBonusLevelUsesUpANormalNameSoTheBonusRotationStays) {
    GameData data;
    data.userLevel = 4;  // bonus levels report before userLevel rises
    // With userLevel 4, k is 3, so map1 leaves the normal list and map4 becomes its front.
    AdvanceRotation(data, EndGameData{true, 1, true});
    EXPECT_EQ(data.tempListAlphabetMap.front(), "map4");
    data.userLevel = 10;
    EXPECT_EQ(ChooseLevel(data, "").mapName, "mapGold0");
}

TEST_F(LevelChoiceTest, AnEmptiedRotationFallsBackToSpecialRulesAndRandomDraws) {
    GameData data;
    data.tempListRaidMap.clear();
    data.userLevel = 7;
    AdvanceRotation(data, EndGameData{true, 1, false});
    EXPECT_EQ(data.tempListAlphabetMap.size(), 14u) << "k = 6 with no raid left takes a normal name";

    // With no normal names left the map is drawn at random from the full listAlphabetMap. Thirty
    // draws make a stray name unlikely to slip through.
    data.tempListAlphabetMap.clear();
    data.userLevel = 12;
    for (int i = 0; i < 30; ++i) {
        const std::string name = ChooseLevel(data, "").mapName;
        EXPECT_NE(std::find(data.listAlphabetMap.begin(), data.listAlphabetMap.end(), name),
                  data.listAlphabetMap.end());
    }
}

TEST_F(LevelChoiceTest, GroundTintRowsAndVariants) {
    struct Case {
        int level, r, g, b;
    } tints[] = {{1, 0, 149, 255}, {8, 255, 159, 98}, {47, 174, 98, 255}, {48, 0, 149, 255}, {16, 163, 255, 136}};
    // Level 48 expects the colour of level 1 again. Channels are compared after scaling back to
    // 0-255, hence the small tolerance.
    for (const auto& c : tints) {
        const glm::vec4 t = GroundTint(c.level);
        EXPECT_NEAR(t.r * 255, c.r, 1e-3) << c.level;
        EXPECT_NEAR(t.g * 255, c.g, 1e-3) << c.level;
        EXPECT_NEAR(t.b * 255, c.b, 1e-3) << c.level;
        EXPECT_EQ(t.a, 1.0f);
    }
    // These four values fit level / 10 % 3 in whole numbers: 29 gives 2, and 30 wraps round to 0.
    EXPECT_EQ(GroundVariant(1), 0);
    EXPECT_EQ(GroundVariant(10), 1);
    EXPECT_EQ(GroundVariant(29), 2);
    EXPECT_EQ(GroundVariant(30), 0);
}

}  // namespace
