// The home screen's rules that need no scene: prices, number texts, saved ids, the strip's stops,
// the unlock levels and the info bar's level text.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/game_data.h"
#include "home/booster_prices.h"
#include "home/home_unlocks.h"
#include "home/info_bar.h"
#include "home/map_progress_node.h"
#include "home/number_text.h"
#include "home/owned_cosmetics.h"

namespace {

using namespace Brasswick;

// Runs small tables of cases through the rule functions and compares plain return values, with no
// scene or fixture behind them. The inputs sit on both sides of the limits where a rule changes,
// or are malformed text of the sort a saved record could hold. Where a rule needs a game record,
// the test makes a local GameData, so no state passes from one test to the next. The failing case
// is mostly named by the text streamed after the check.
TEST(BoosterPricesTest, PriceGrowsByAHundredPerLevel) {
    struct Case { int level; int price; };
    // The prices fit 200 + 100 × level: level 1 gives 300 and level 299 gives 30100.
    for (Case c : {Case{1, 300}, Case{2, 400}, Case{5, 700}, Case{299, 30100}})
        EXPECT_EQ(BoosterPrices::PriceAt(c.level), c.price) << "level " << c.level;
}

// The limit is inclusive, so 299 can still be bought up and 300 cannot. A level already past it,
// such as 301, counts as maxed too.
TEST(BoosterPricesTest, OnlyTheSquadBoosterStopsAtThreeHundred) {
    EXPECT_FALSE(BoosterPrices::IsMaxed(BoosterPrices::kSquadMember, 299));
    EXPECT_TRUE(BoosterPrices::IsMaxed(BoosterPrices::kSquadMember, 300));
    EXPECT_TRUE(BoosterPrices::IsMaxed(BoosterPrices::kSquadMember, 301));
    EXPECT_FALSE(BoosterPrices::IsMaxed(BoosterPrices::kDamage, 5000));
    EXPECT_FALSE(BoosterPrices::IsMaxed(BoosterPrices::kHealth, 5000));
}

// Zero keeps its digit, 999 and 1000 lie on either side of the first comma, and the minus sign
// stays in front of the grouped digits.
TEST(NumberTextTest, GroupsByThousands) {
    struct Case { long long value; const char* text; };
    for (Case c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{12500, "12,500"},
                   Case{1234567, "1,234,567"}, Case{-4200, "-4,200"}})
        EXPECT_EQ(NumberText::Grouped(c.value), c.text);
}

// Parse is the inverse of Grouped for the values listed, negative ones included.
TEST(NumberTextTest, ReadsBackWhatItWritesAndRefusesOtherText) {
    for (long long v : {0LL, 7LL, 12500LL, 1234567LL, -4200LL})
        EXPECT_EQ(NumberText::Parse(NumberText::Grouped(v)), v);
    // Refused text yields nullopt and not 0, so it can be told apart from a real zero. Misplaced
    // commas are refused as well, and the last entry has twenty digits, more than a long long can
    // hold.
    for (const char* bad : {"", "abc", "12a", ",12", "12,", "1,,2", "-", "99999999999999999999"})
        EXPECT_EQ(NumberText::Parse(bad), std::nullopt) << '"' << bad << '"';
}

// A bad part is dropped by itself and the good ones keep their order. With a count of 8 the valid
// ids are 0 to 7, so 8 is already out.
TEST(OwnedCosmeticsTest, SavedIdsAreParsedAndBoundsChecked) {
    struct Case { const char* joined; int count; std::vector<int> ids; };
    const std::vector<Case> cases{
        {"0", 8, {0}},
        {"0,3,5", 8, {0, 3, 5}},
        {"0,,3", 8, {0, 3}},          // an empty part
        {"0,x,3", 8, {0, 3}},         // not a number
        {"0,8,-1,3", 8, {0, 3}},      // past the list, negative
        {"2,2,2", 8, {2}},            // repeats
        {" 1 , 4 ", 8, {1, 4}},       // spaces
        {"3.5,1", 8, {1}},            // not an integer
        {"", 8, {}},
        {"0,42", OwnedCosmetics::kUnknownCount, {0, 42}},  // no table: only negatives refused
    };
    for (const Case& c : cases)
        EXPECT_EQ(OwnedCosmetics::ParseIds(c.joined, c.count, "test"), c.ids) << '"' << c.joined << '"';
}

// Body ids run from 0 to 7 and fall back to 0; head ids run from -1 to 9 and fall back to -1,
// which is therefore a valid choice. Just the bad half is replaced: 8/2 becomes 0/2 and 3/10
// becomes 3/-1.
TEST(OwnedCosmeticsTest, ABadSelectionFallsBackToTheDefaultItem) {
    struct Case { int body, head, wantBody, wantHead; bool changed; };
    for (Case c : {Case{3, 2, 3, 2, false}, Case{0, -1, 0, -1, false}, Case{8, 2, 0, 2, true},
                   Case{-5, 2, 0, 2, true}, Case{3, 10, 3, -1, true}, Case{3, -2, 3, -1, true}}) {
        GameData data = GameData::WithoutTables();
        data.selectedBodyID = c.body;
        data.selectedHeadID = c.head;
        // The return value says whether anything had to be changed, and is false for a selection
        // that was already valid.
        EXPECT_EQ(OwnedCosmetics::RepairSelection(data, 8, 10), c.changed) << c.body << "/" << c.head;
        EXPECT_EQ(data.selectedBodyID, c.wantBody);
        EXPECT_EQ(data.selectedHeadID, c.wantHead);
    }
}

// The last digit of the level is the place within its run. Level 13 stands at stop 3 and level 19
// at stop 9, so stop 8 is passed; level 20 counts as place 0, which puts even stop 1 ahead.
TEST(MapProgressNodeTest, StopsArePassedCurrentOrAheadWithinTheRunOfTen) {
    struct Case { int level, id, state; };
    const std::vector<Case> cases{
        {1, 1, MapProgressNode::kCurrent}, {1, 2, MapProgressNode::kAhead}, {5, 4, MapProgressNode::kPassed},
        {5, 5, MapProgressNode::kCurrent}, {13, 3, MapProgressNode::kCurrent}, {13, 9, MapProgressNode::kAhead},
        {19, 8, MapProgressNode::kPassed}, {20, 1, MapProgressNode::kAhead},
    };
    for (Case c : cases) EXPECT_EQ(MapProgressNode::StateFor(c.level, c.id), c.state) << c.level << "/" << c.id;
}

TEST(MapProgressNodeTest, TagsMarkTheBonusRaidAndBossStops) {
    // Indexed by id - 1, with -1 for a stop without a tag: stops 4, 5 and 7 carry tags 0, 1 and 3.
    const std::vector<int> want{-1, -1, -1, 0, 1, -1, 3, -1, -1};
    for (int id = 1; id <= 9; ++id) EXPECT_EQ(MapProgressNode::TagFor(id), want[static_cast<size_t>(id - 1)]) << id;
}

// The rows step across the thresholds: war opens between 3 and 4, quests between 4 and 5. In every
// row WarLocked is the opposite of WarButton.
TEST(HomeUnlocksTest, ButtonsUnlockByPlayerLevel) {
    struct Case { int level; bool war, locked, store, quest; };
    for (Case c : {Case{1, false, true, false, false}, Case{3, false, true, true, false}, Case{4, true, false, true, false},
                   Case{5, true, false, true, true}}) {
        EXPECT_EQ(HomeUnlocks::WarButton(c.level), c.war) << c.level;
        EXPECT_EQ(HomeUnlocks::WarLocked(c.level), c.locked) << c.level;
        EXPECT_EQ(HomeUnlocks::StoreAndEquipment(c.level), c.store) << c.level;
        EXPECT_EQ(HomeUnlocks::QuestAndBattlePass(c.level), c.quest) << c.level;
    }
}

// In these rows the bonus text appears at levels ending in 4 or 0, and a level already passed
// shows its number instead, as 4 and 10 do.
TEST(InfoBarTest, LevelTextNamesTheBonusLevels) {
    struct Case { int level; bool passed; const char* text; };
    for (Case c : {Case{1, false, "LEVEL 1"}, Case{2, false, "LEVEL 2"}, Case{4, false, "LEVEL BONUS"},
                   Case{5, false, "LEVEL 5"}, Case{6, false, "LEVEL 6"}, Case{7, false, "LEVEL 7"},
                   Case{9, false, "LEVEL 9"}, Case{10, false, "LEVEL BONUS"}, Case{13, false, "LEVEL 13"},
                   Case{14, false, "LEVEL BONUS"}, Case{17, false, "LEVEL 17"}, Case{20, false, "LEVEL BONUS"},
                   Case{24, false, "LEVEL BONUS"}, Case{25, false, "LEVEL 25"}, Case{100, false, "LEVEL BONUS"},
                   Case{4, true, "LEVEL 4"}, Case{10, true, "LEVEL 10"}, Case{5, true, "LEVEL 5"}})
        EXPECT_EQ(InfoBar::LevelText(c.level, c.passed), c.text) << c.level << (c.passed ? " passed" : "");
}

TEST(InfoBarTest, TheLabelFollowsTheLoadedLevelAndAMenuRaidShowsTheNumber) {
    GameData data;
    data.userLevel = 4;
    // Fixes the choice while userLevel is 4; the check below passes 5 as the player's level and
    // must still get the bonus text.
    const LevelChoice bonus = ChooseLevel(data, "");
    // A bonus level raises userLevel only after its result; the label stays on the level played.
    EXPECT_EQ(InfoBar::LevelTextFor(bonus, 5, false), "LEVEL BONUS");
    data.userLevel = 14;
    // Level 14 would read as a bonus level, but a map asked for by name shows the number.
    EXPECT_EQ(InfoBar::LevelTextFor(ChooseLevel(data, "mapRaid2"), 14, false), "LEVEL 14");
    EXPECT_EQ(InfoBar::LevelTextFor(LevelChoice{}, 14, false), "LEVEL BONUS") << "nothing loaded: the level due";
    data.userLevel = 6;
    // The loaded level 6 wins over the player's level 7.
    EXPECT_EQ(InfoBar::LevelTextFor(ChooseLevel(data, ""), 7, false), "LEVEL 6");
}

}  // namespace
