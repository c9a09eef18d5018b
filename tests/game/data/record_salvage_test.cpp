/*
 * Loads damaged, incomplete and extreme stored records and checks what survives. Readable fields
 * are kept, numbers are brought into the ranges of GameDataLimits, unknown map names are dropped,
 * and a damaged text is copied unchanged to the backup key with an error logged. An intact record
 * makes no backup. The final test goes past the clamp and checks that prices and prizes worked out
 * from extreme levels stay within int.
 */
#include "data/game_data_ranges.h"
#include "data_fixture.h"
#include "home/booster_prices.h"
#include "home/results_prize.h"

using namespace Brasswick;

namespace {

class SalvageTest : public data_test::DataTest {
protected:
    // The text must be in the store before LoadData reads it. The result refers to the shared
    // static record and not to a copy, so do not rely on it after another load.
    const GameData& Load(const std::string& text) {
        store->SetString(GameDataStore::kKey, text);
        DataUseInGame::LoadData();
        return *DataUseInGame::gameData();
    }
};

// A damaged stored text and what of it must survive the load.
struct DamagedCase {
    // Becomes the last part of the test's name, so it has to be unique and made of ASCII letters
    // and digits only.
    const char* name;
    const char* text;
    int userLevel, userGold, firstBooster;
    std::vector<std::string> tempAlphabet;  // empty: not checked
};
class DamagedRecordTest : public SalvageTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedRecordTest, KeepsWhatCanBeReadAndBacksUpTheText) {
    const DamagedCase& c = GetParam();
    const GameData& d = Load(c.text);
    EXPECT_EQ(d.userLevel, c.userLevel);
    EXPECT_EQ(d.userGold, c.userGold);
    ASSERT_EQ(d.boosterLevel.size(), 3u);
    EXPECT_EQ(d.boosterLevel[0], c.firstBooster);
    if (!c.tempAlphabet.empty()) {
        EXPECT_EQ(d.tempListAlphabetMap, c.tempAlphabet);
    }
    // Clamping the loaded record a second time finds nothing to change, so the load has already
    // brought each value into range.
    EXPECT_TRUE(ClampGameDataRanges(*DataUseInGame::gameData()).empty());
    // The backup is the text exactly as it was stored, not the repaired record written out again.
    EXPECT_EQ(store->GetString(GameDataStore::kBackupKey), c.text);
    EXPECT_TRUE(LoggedError(GameDataStore::kBackupKey));
}

// Fractions are cut, not rounded: 4.7 gives level 4 and 2.9 gives booster 2. A level that is null,
// missing or negative becomes 1, and gold of -7 becomes 0. Numbers beyond int, such as 1e30, end
// at the limit for their field. The text that breaks off inside a list still yields the fields
// before it and the entry map8.
INSTANTIATE_TEST_SUITE_P(
    Texts, DamagedRecordTest,
    ::testing::Values(
        DamagedCase{"junkAfter", R"({"userLevel":9,"userGold":300,"boosterLevel":[4,1,1]}garbage{"userLevel":1})", 9, 300, 4, {}},
        DamagedCase{"nan", R"({"userLevel":9,"damageScale":NaN,"userGold":300,"boosterLevel":[4,1,1]})", 9, 300, 4, {}},
        DamagedCase{"fractionLevel", R"({"userLevel":4.7,"userGold":300,"boosterLevel":[2.9,1,1]})", 4, 300, 2, {}},
        DamagedCase{"nullLevel", R"({"userLevel":null,"userGold":300,"boosterLevel":[4,1,1]})", 1, 300, 4, {}},
        DamagedCase{"missingLevel", R"({"userGold":300,"boosterLevel":[4,1,1]})", 1, 300, 4, {}},
        DamagedCase{"negativeLevel", R"({"userLevel":-5,"userGold":300,"boosterLevel":[4,1,1]})", 1, 300, 4, {}},
        DamagedCase{"hugeLevel", R"({"userLevel":2147483647,"userGold":300,"boosterLevel":[2147483647,1,1]})",
                    GameDataLimits::kMaxLevel, 300, GameDataLimits::kMaxLevel, {}},
        DamagedCase{"lowestLevel", R"({"userLevel":-2147483648,"userGold":-7,"boosterLevel":[-2147483648,1,1]})", 1, 0, 1, {}},
        DamagedCase{"beyondInt", R"({"userLevel":1e30,"userGold":99999999999,"boosterLevel":[4,1,1]})",
                    GameDataLimits::kMaxLevel, GameDataLimits::kMaxCount, 4, {}},
        DamagedCase{"brokenOff", R"({"userLevel":14,"userGold":300,"boosterLevel":[4,1,1],"tempListAlphabetMap":["map8",)", 14,
                    300, 4, {"map8"}},
        DamagedCase{"unknownMap", R"({"userLevel":14,"userGold":300,"boosterLevel":[4,1,1],"tempListAlphabetMap":["map999","map8"]})",
                    14, 300, 4, {"map8"}}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(SalvageTest, AnIntactRecordIsNotBackedUp) {
    GameData fresh;
    // Not the default of 1, so reading 33 back proves that the record came from the text.
    fresh.userLevel = 33;
    const GameData& d = Load(GameDataStore::ToText(fresh));
    EXPECT_EQ(d.userLevel, 33);
    EXPECT_FALSE(store->HasKey(GameDataStore::kBackupKey));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(SalvageTest, UnknownMapsLeaveTheFullListsAndAreRefilledWhenNoneIsLeft) {
    // mapBoss9 is the only boss entry, so dropping it empties that list and the defaults take
    // over. The alphabet list still has map4 and therefore is not refilled.
    const GameData& d = Load(R"({"userLevel":6,"listBossMap":["mapBoss9"],"listAlphabetMap":["map999","map4"]})");
    EXPECT_EQ(d.listBossMap, GameDataDefaults::BossMaps());
    EXPECT_EQ(d.listAlphabetMap, (std::vector<std::string>{"map4"}));
    bool logged = false;
    for (const auto& line : infos) logged |= line.find("map999") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(SalvageTest, OutOfRangeIdsKeepTheStorageIndexFromOverflowing) {
    // A copy, because Add below changes the storage. One more than the stored id of 2147483647
    // would not fit in an int, so the id is clamped first and the index is then set to one above
    // the clamped id.
    GameData d = Load(R"({"userLevel":3,"storageData":{"currentIndex":2147483647,"listEquipment":[
        {"id":2147483647,"isEquipped":false,"weaponType":1,"equipmentLevel":1}]}})");
    EXPECT_EQ(d.storageData.listEquipment[0].id, GameDataLimits::kMaxCount);
    EXPECT_EQ(d.storageData.currentIndex, GameDataLimits::kMaxCount + 1);
    EXPECT_EQ(d.storageData.Add(WeaponType::Mine, 1).id, GameDataLimits::kMaxCount + 1);
}

// Prices worked out at and past the clamp: never negative, never wrapped.
TEST(PricesAtTheClampTest, StayWithinInt) {
    struct Case {
        int level;
        int price;
    };
    // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit in an int, so
    // the direct form would have a wider type. Levels below zero cost 0, and the highest level
    // stops at the largest int.
    for (Case c : {Case{GameDataLimits::kMaxLevel, 10000200}, Case{2147483647, 2147483647}, Case{-2147483647 - 1, 0},
                   Case{-3, 0}})
        EXPECT_EQ(BoosterPrices::PriceAt(c.level), c.price) << c.level;

    GameData d = GameData::WithoutTables();
    d.boosterLevel = {2147483647, 2147483647, 2147483647};
    EXPECT_EQ(d.GetHighestUpgradeCost(), 2147483647);
    EXPECT_EQ(d.GetHighestAndLowestUpgradeCost(), 2147483647);
    // Each of the three prices is already the largest int, so a plain sum would overflow; the
    // total has to stop there too.
    EXPECT_EQ(d.GetTotalUpgradeLevelCost(), 2147483647);
    d.boosterLevel = {GameDataLimits::kMaxLevel, GameDataLimits::kMaxLevel, GameDataLimits::kMaxLevel};
    // At the clamp there is room again: three times 10000200 is 30000600, which must come out
    // exact and not cut short.
    EXPECT_EQ(d.GetTotalUpgradeLevelCost(), 3 * 10000200);

    EXPECT_EQ(Results::LevelPrize(GameDataLimits::kMaxLevel, 1.0f, true), 5 * (GameDataLimits::kMaxLevel * 30 + 300));
    // Past the clamp only the sign is checked: a product that wrapped could turn negative.
    EXPECT_GT(Results::LevelPrize(2147483647, 1.0f, true), 0);
    EXPECT_EQ(Results::LevelPrize(-2147483647 - 1, 1.0f, false), 0);
}

}  // namespace
