/*
 * Checks which map a level number leads to, how a finished fight moves the map rotations on, and
 * which ground colour and variant a level gets. ChooseLevel reads userLevel and the temp lists of
 * a GameData and returns a LevelChoice; AdvanceRotation takes that choice with an EndGameData and
 * drops a name from the matching list. The choice has to be made while userLevel still holds the
 * level being played, since AdvanceRotation goes by the choice it is given. The ground functions
 * depend on the level number alone.
 */
#include <gtest/gtest.h>

#include "combat/level_choice.h"
#include "engine_fixture.h"

using namespace Brasswick;

namespace {

using LevelChoiceTest = testing_support::EngineTest;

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
    // One record serves every row because choosing takes no name off a list: levels 2, 3 and 11
    // all get map1, and 4, 10 and 20 all get mapGold0.
    for (const auto& c : cases) {
        data.userLevel = c.level;
        LevelChoice choice = ChooseLevel(data, "");
        EXPECT_EQ(choice.mapName, c.map) << "level " << c.level;
        EXPECT_EQ(choice.path, std::string("Map/") + c.map);
        EXPECT_EQ(choice.kind, c.kind) << "level " << c.level;
        EXPECT_EQ(choice.level, c.level);
    }
}

TEST_F(LevelChoiceTest, AForcedMapWinsOverTheRotation) {
    GameData data;
    data.userLevel = 7;
    // Level 7 would be a boss level by the rotation, but a non-empty name replaces both the map
    // and the kind.
    LevelChoice choice = ChooseLevel(data, "mapRaid3");
    EXPECT_EQ(choice.path, "Map/mapRaid3");
    EXPECT_EQ(choice.kind, LevelKind::Forced);
}

// The level that was won -> which rotation loses its first name.
TEST_F(LevelChoiceTest, WinningAdvancesTheRotationOfTheKindJustPlayed) {
    struct Case {
        int playedLevel;
        const char* what;
        // A new record holds 15 normal, 6 raid, 3 boss and 3 bonus names, so each row lowers at
        // most one of the counts, and by one.
        size_t normal, raid, boss, bonus;  // names left
    } cases[] = {
        {1, "won level 1: nothing", 15, 6, 3, 3},
        {3, "won normal level 3", 14, 6, 3, 3},
        {7, "won boss level 7", 15, 6, 2, 3},
        {6, "won normal level 6: a normal name", 14, 6, 3, 3},
        {5, "won raid level 5: a raid name", 15, 5, 3, 3},
        {4, "won bonus level 4: a bonus name", 15, 6, 3, 2},
        {10, "won bonus level 10: a bonus name", 15, 6, 3, 2},
        {21, "won normal level 21", 14, 6, 3, 3},
    };
    for (const auto& c : cases) {
        GameData data;
        data.userLevel = c.playedLevel;
        // Taken before userLevel moves on. In the row for level 4 the record already says 5, a
        // raid level, when the rotation advances, yet it is the bonus list that goes from 3 to 2.
        const LevelChoice played = ChooseLevel(data, "");
        data.userLevel = c.playedLevel + 1;  // what the level has done by now makes no difference
        AdvanceRotation(data, played, EndGameData{true, 1, false});
        EXPECT_EQ(data.tempListAlphabetMap.size(), c.normal) << c.what;
        EXPECT_EQ(data.tempListRaidMap.size(), c.raid) << c.what;
        EXPECT_EQ(data.tempListBossMap.size(), c.boss) << c.what;
        EXPECT_EQ(data.tempListBonusMap.size(), c.bonus) << c.what;
    }
    GameData lost;
    lost.userLevel = 3;
    EXPECT_FALSE(AdvanceRotation(lost, ChooseLevel(lost, ""), EndGameData{false, 0.5f, false}));
    EXPECT_EQ(lost.tempListAlphabetMap.size(), 15u);
}

TEST_F(LevelChoiceTest, ARaidChosenFromTheMenuIsNoRotationLevel) {
    GameData data;
    data.userLevel = 5;
    // Level 5 is a raid level and mapRaid0 a raid map, but the choice is Forced, so neither list
    // may shrink.
    EXPECT_FALSE(AdvanceRotation(data, ChooseLevel(data, "mapRaid0"), EndGameData{true, 1, false}));
    EXPECT_EQ(data.tempListRaidMap.size(), 6u);
    EXPECT_EQ(data.tempListAlphabetMap.size(), 15u);
}

TEST_F(LevelChoiceTest, AWonBonusLevelMovesTheBonusRotationSoLevelTenPlaysTheNextGoldMap) {
    GameData data;
    data.userLevel = 4;
    AdvanceRotation(data, ChooseLevel(data, ""), EndGameData{true, 1, true});
    // The normal rotation stays where it was; only the bonus list has moved, from mapGold0 to
    // mapGold1.
    EXPECT_EQ(data.tempListAlphabetMap.front(), "map1");
    data.userLevel = 10;
    EXPECT_EQ(ChooseLevel(data, "").mapName, "mapGold1");
}

TEST_F(LevelChoiceTest, AnEmptiedRotationFallsBackToTheNormalRuleAndRandomDraws) {
    GameData data;
    data.tempListRaidMap.clear();
    data.userLevel = 5;
    AdvanceRotation(data, ChooseLevel(data, ""), EndGameData{true, 1, false});
    EXPECT_EQ(data.tempListAlphabetMap.size(), 14u) << "a won raid with no raid left takes a normal name";

    data.tempListAlphabetMap.clear();
    data.userLevel = 12;
    // The draw is random, so no single name can be expected; thirty draws must each give a member
    // of the full listAlphabetMap, which is still filled when the temp list is empty.
    for (int i = 0; i < 30; ++i) {
        const std::string name = ChooseLevel(data, "").mapName;
        EXPECT_NE(std::find(data.listAlphabetMap.begin(), data.listAlphabetMap.end(), name),
                  data.listAlphabetMap.end());
    }
}

TEST_F(LevelChoiceTest, GroundTintRowsAndVariants) {
    struct Case {
        // Level 48 has the colour of level 1 again, right after the different one of level 47.
        int level, r, g, b;
    } tints[] = {{1, 0, 149, 255}, {8, 255, 159, 98}, {47, 174, 98, 255}, {48, 0, 149, 255}, {16, 163, 255, 136}};
    for (const auto& c : tints) {
        const glm::vec4 t = GroundTint(c.level);
        // The channels run from 0 to 1, and a value such as 149 / 255 need not come back exactly,
        // hence the tolerance.
        EXPECT_NEAR(t.r * 255, c.r, 1e-3) << c.level;
        EXPECT_NEAR(t.g * 255, c.g, 1e-3) << c.level;
        EXPECT_NEAR(t.b * 255, c.b, 1e-3) << c.level;
        EXPECT_EQ(t.a, 1.0f);
    }
    // The values fit level / 10 % 3: 29 gives 2, while 30 gives 3, which wraps to 0.
    EXPECT_EQ(GroundVariant(1), 0);
    EXPECT_EQ(GroundVariant(10), 1);
    EXPECT_EQ(GroundVariant(29), 2);
    EXPECT_EQ(GroundVariant(30), 0);
}

}  // namespace
