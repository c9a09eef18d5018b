// The end of a normal level: victory saves the next player level before the prize is raised, a
// loss reports the share of enemies killed, and the end is reported once whatever comes after.
#include <cmath>

#include "normal_fixture.h"

namespace {
using namespace Brasswick;
using normal_test::NormalLevelTest;

// Checks the loss share first as plain arithmetic on MapNormal::LossPercentage, then plays whole
// levels over the event bus. MakeLevel has to come first in each level test: it builds the squad
// and the level and registers the listener that fills prizes and savedAtPrize on
// EVENT_CALCULATE_PRIZE. StartFinalFight then brings out the first wave, and a level ends either
// by killing its last wave or by raising EVENT_GAME_OVER by hand. The late-report cases take a
// snapshot after that end, send one more result and compare.
struct PercentageCase {
    int placed, finalFight, placedAlive, finalFightAlive;
    float expected;
};
// GoogleTest finds this overload through the argument's namespace and prints these words for a
// failing case instead of its raw bytes.
void PrintTo(const PercentageCase& c, std::ostream* os) {
    *os << c.placed << " placed, " << c.finalFight << " in the final fight, alive " << c.placedAlive << " + "
        << c.finalFightAlive;
}

class LossPercentageTest : public ::testing::TestWithParam<PercentageCase> {};

TEST_P(LossPercentageTest, ShareOfTheLevelsEnemiesKilled) {
    const PercentageCase& c = GetParam();
    const float p = MapNormal::LossPercentage(c.placed, c.finalFight, c.placedAlive, c.finalFightAlive);
    // A 0 / 0 would fail the comparison below as well; this line names the cause.
    EXPECT_FALSE(std::isnan(p));
    EXPECT_NEAR(p, c.expected, 1e-6f);
}

// The share is (total - alive) / total: in the third case 12 + 7 = 19 enemies less 5 alive gives
// 14/19. With nothing placed the result is 0 even when final-fight enemies have died, and more
// alive than placed (5 of 3) also gives 0, not a negative share.
INSTANTIATE_TEST_SUITE_P(
    Cases, LossPercentageTest,
    ::testing::Values(PercentageCase{12, 7, 2, 7, 10.0f / 19.0f},  // 12 placed, waves of 3 and 4, 10 killed
                      PercentageCase{12, 0, 2, 0, 10.0f / 12.0f},  // before the final fight: its enemies count 0
                      PercentageCase{12, 7, 0, 5, 14.0f / 19.0f}, PercentageCase{12, 7, 12, 7, 0.0f},
                      PercentageCase{0, 0, 0, 0, 0.0f},            // nothing placed: no division by zero
                      PercentageCase{0, 7, 0, 3, 0.0f},
                      PercentageCase{3, 0, -2, 0, 1.0f},           // a count gone below zero stays in range
                      PercentageCase{3, 2, 5, 0, 0.0f}));

TEST_F(NormalLevelTest, ALossBeforeTheFinalFightCountsOnlyThePlacedEnemies) {
    ASSERT_NE(MakeLevel({3, 4}), nullptr);
    const int levelBefore = DataUseInGame::gameData()->userLevel;
    PlaceEnemies(12);
    KillPlaced(10);
    // The zone was never entered, so the 7 enemies of the waves stay out of the total: 10/12, not
    // 10/19.
    Raise(EventCMD::EVENT_GAME_OVER, false);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_FALSE(prizes[0].isWin);
    EXPECT_FALSE(prizes[0].isBonus);
    EXPECT_NEAR(prizes[0].percentage, 10.0f / 12.0f, 1e-6f);
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, levelBefore) << "a loss does not move the player on";
    EXPECT_FALSE(joystick->gameObject()->activeSelf());
}

TEST_F(NormalLevelTest, ALossInTheFinalFightCountsEveryWave) {
    ASSERT_NE(MakeLevel({3, 4}), nullptr);
    StartFinalFight(12);
    // The list is rebuilt from the active enemies on each call, so index 0 is another enemy the
    // second time.
    ActiveWaveEnemies()[0]->Die();
    ActiveWaveEnemies()[0]->Die();
    Raise(EventCMD::EVENT_GAME_OVER, false);
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_FALSE(prizes[0].isWin);
    // Killed are the 12 placed and 2 of the first wave; its third enemy and the 4 not yet spawned
    // count as alive, 14 of 19.
    EXPECT_NEAR(prizes[0].percentage, 14.0f / 19.0f, 1e-6f);
}

TEST_F(NormalLevelTest, VictorySavesTheNextPlayerLevelBeforeThePrize) {
    ASSERT_NE(MakeLevel({2}), nullptr);
    DataUseInGame::gameData()->userLevel = 6;
    // The store holds 6 before the fight, so a save made after the prize would show up as 6 in
    // savedAtPrize.
    DataUseInGame::SaveData();
    StartFinalFight(3);
    // The only wave is dead, so the level finds the victory itself; no EVENT_GAME_OVER is raised
    // here.
    KillActiveWaveEnemies();
    ASSERT_EQ(prizes.size(), 1u);
    EXPECT_TRUE(prizes[0].isWin);
    EXPECT_EQ(savedAtPrize, (std::vector<int>{7})) << "saved before EVENT_CALCULATE_PRIZE";
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, 7);
    EXPECT_EQ(SavedUserLevel(), 7);
}

enum class Late { Win, Loss, FinalFightDeath };

struct LateReportCase {
    bool won;   // how the level ended
    Late late;  // what came after
};
void PrintTo(const LateReportCase& c, std::ostream* os) {
    // Indexed by the enum's value, so the order must match Late.
    const char* late[] = {"a late win", "a late loss", "a late final-fight death"};
    *os << (c.won ? "won, then " : "lost, then ") << late[static_cast<int>(c.late)];
}

// NormalLevelTest already brings the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring that base in twice.
class LateReportTest : public NormalLevelTest, public ::testing::WithParamInterface<LateReportCase> {};

// A shot in flight, a mine or a member dying after the end: no second prize, nothing saved again.
TEST_P(LateReportTest, TheLevelEndIsHandledOnce) {
    ASSERT_NE(MakeLevel({2, 2}), nullptr);
    int* overs = Count(EventCMD::EVENT_GAME_OVER);
    StartFinalFight(3);
    if (GetParam().won) {
        KillActiveWaveEnemies();
        // The second wave waits out the pause: 2.0 * 60 + 2 = 122 steps, two more than the pause
        // itself.
        Step(static_cast<int>(normal_test::kTimeBetweenWave * 60.0f) + 2);
        ASSERT_EQ(ActiveWaveEnemies().size(), 2u);
        KillActiveWaveEnemies();
    } else {
        Raise(EventCMD::EVENT_GAME_OVER, false);
    }
    ASSERT_EQ(prizes.size(), 1u);
    ASSERT_EQ(prizes[0].isWin, GetParam().won);
    const int oversAtEnd = *overs;
    const std::string saved = SavedText();
    const int userLevel = DataUseInGame::gameData()->userLevel;

    switch (GetParam().late) {
        case Late::Win: Raise(EventCMD::EVENT_GAME_OVER, true); break;
        case Late::Loss: Raise(EventCMD::EVENT_GAME_OVER, false); break;
        case Late::FinalFightDeath:
            // After the loss the first wave is still standing. The level runs on past a wave
            // pause, then the enemies that are out die, and a placed enemy's death is reported
            // too.
            Step(static_cast<int>(normal_test::kTimeBetweenWave * 60.0f) + 2);
            KillActiveWaveEnemies();
            Raise(EventCMD::EVENT_ENEMY_DIE, 99);
            break;
    }
    EXPECT_EQ(prizes.size(), 1u) << "no second EVENT_CALCULATE_PRIZE";
    EXPECT_EQ(SavedText(), saved);
    EXPECT_EQ(DataUseInGame::gameData()->userLevel, userLevel);
    // The other cases raise EVENT_GAME_OVER themselves, so only here must its count stand still.
    if (GetParam().late == Late::FinalFightDeath) {
        EXPECT_EQ(*overs, oversAtEnd) << "a loss is not turned into a win";
        EXPECT_FALSE(squad->isVictory);
    }
}

// A win followed by a final-fight death is left out: both waves are already dead by then.
INSTANTIATE_TEST_SUITE_P(Ends, LateReportTest,
                         ::testing::Values(LateReportCase{true, Late::Win}, LateReportCase{true, Late::Loss},
                                           LateReportCase{false, Late::Win}, LateReportCase{false, Late::Loss},
                                           LateReportCase{false, Late::FinalFightDeath}));

}  // namespace
