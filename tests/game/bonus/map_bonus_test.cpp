// The bonus level object: its start, the end on the last pile or on the time limit (whichever comes
// first, once), and the prize record raised before the level counter rises.
#include <cmath>

#include "bonus_fixture.h"

namespace {
using namespace Brasswick;
using bonus_test::BonusTest;

class MapBonusTest : public BonusTest {
protected:
    MapBonus* Start(const std::vector<int>& plateCounts, int userLevel = 5) {
        SetUserLevel(userLevel);
        MapBonus* map = MakeLevel(plateCounts, 10);
        manager->gameObject()->SetActive(false);  // as the level manager leaves it before the start
        bonusStarts = Count(EventCMD::EVENT_BONUS_GAME_START);
        ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
        return map;
    }
    int* bonusStarts = nullptr;
};

TEST_F(MapBonusTest, GameStartBuildsThePilesAndStartsTheCountdown) {
    MapBonus* map = Start({4, 5, 6});
    EXPECT_TRUE(manager->gameObject()->activeSelf());
    EXPECT_EQ(map->pileNumber, 3);
    EXPECT_EQ(manager->totalPlateNumber, 15);
    EXPECT_EQ(*bonusStarts, 1);
    EXPECT_FALSE(map->isOver());
    EXPECT_TRUE(prizes.empty());
}

TEST_F(MapBonusTest, TimeUpReportsTheShareOfPlatesKnockedOff) {
    MapBonus* map = Start({4, 5, 6});
    KnockOff(*BuiltPile(0), 4);
    KnockOff(*BuiltPile(1), 2);
    EXPECT_EQ(map->pileNumber, 2);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_BONUS_OVER, true);  // what the time bar raises
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_TRUE(prizes[0].isWin);
    EXPECT_TRUE(prizes[0].isBonus);
    EXPECT_FLOAT_EQ(prizes[0].percentage, 6.0f / 15.0f);
    // The results see the level just played; the counter rises after.
    EXPECT_EQ(levelAtPrize[0], 5);
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 6);
    EXPECT_TRUE(map->isOver());
}

TEST_F(MapBonusTest, TimeUpWithNothingKnockedOffIsStillAWinForNothing) {
    Start({3});
    ManagerEvent::RaiseEvent(EventCMD::EVENT_BONUS_OVER, true);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_TRUE(prizes[0].isWin);
    EXPECT_FLOAT_EQ(prizes[0].percentage, 0.0f);
}

TEST_F(MapBonusTest, TheLastPileEndsTheLevelWithEverything) {
    MapBonus* map = Start({2, 3});
    KnockOff(*BuiltPile(0), 2);
    EXPECT_EQ(*bonusOvers, 0);
    EXPECT_TRUE(prizes.empty());
    KnockOff(*BuiltPile(1), 3);
    EXPECT_EQ(map->pileNumber, 0);
    EXPECT_EQ(*bonusOvers, 1);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_FLOAT_EQ(prizes[0].percentage, 1.0f);
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 6);
}

TEST_F(MapBonusTest, TheLevelEndsOnceWhicheverComesFirst) {
    // Time up first, then the last pile falls to a shot still in the air; and the other way round.
    for (bool timeFirst : {true, false}) {
        prizes.clear();
        *bonusOvers = 0;
        Start({1});
        if (timeFirst) ManagerEvent::RaiseEvent(EventCMD::EVENT_BONUS_OVER, true);
        KnockOff(*BuiltPile(0), 1);
        if (!timeFirst) ManagerEvent::RaiseEvent(EventCMD::EVENT_BONUS_OVER, true);
        ManagerEvent::RaiseEvent(EventCMD::EVENT_BONUS_OVER, true);
        ASSERT_EQ(prizes.size(), 1u) << "time first: " << timeFirst;
        EXPECT_FLOAT_EQ(prizes[0].percentage, timeFirst ? 0.0f : 1.0f);
        EXPECT_EQ(DataUseInGame::gameData()->userLevel, 6) << "time first: " << timeFirst;
        engine::Destroy(manager->gameObject()->transform().parent()->gameObject());
        Step();
    }
}

TEST_F(MapBonusTest, ALevelWithoutPilesEndsAtOnceWithoutANaN) {
    MapBonus* map = Start({});
    EXPECT_EQ(*bonusStarts, 1);
    EXPECT_TRUE(map->isOver());
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_FALSE(std::isnan(prizes[0].percentage));
    EXPECT_FLOAT_EQ(prizes[0].percentage, 1.0f);
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 6);
}

TEST_F(MapBonusTest, ASecondGameStartBuildsNothingNew) {
    MapBonus* map = Start({2, 2});
    KnockOff(*BuiltPile(0), 2);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    EXPECT_EQ(map->pileNumber, 1);
    EXPECT_EQ(manager->currentPlateNumber, 2);
    EXPECT_EQ(*bonusStarts, 1);
}

}  // namespace
