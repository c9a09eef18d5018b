// The raid card and difficulty rules on their own: which raids open at which level, the frame and
// skull a card wears, which difficulties are offered for a saved progress (damaged ones included).
#include <gtest/gtest.h>

#include "home/popup_choose_difficulty_rules.h"
#include "home/raid_level_slot_rules.h"

namespace {
using namespace Brasswick;

// Table-driven checks of plain rule functions: a case struct pairs an input with its expected
// answers, a TEST_P body compares them, and an INSTANTIATE list supplies the rows. No scene, popup
// or save is built, so a failure points at the rule itself. Locking depends on the player level
// and the raid index, while frames, skulls and offered difficulties depend on the progress saved
// for one map. The progress rows run past the normal range on both sides, so the rules have to
// limit the number before they use it.
struct LockCase {
    int userLevel;
    int openRaids;  // raids 0 .. openRaids-1 are open, the others locked
};

class RaidLockTest : public ::testing::TestWithParam<LockCase> {};

TEST_P(RaidLockTest, RaidsOpenEveryFiveLevelsFromLevelNine) {
    const LockCase c = GetParam();
    // With openRaids 2, raids 0 and 1 must be open and 2 to 5 locked, so a row also catches a raid
    // that opens too early.
    for (int mapId = 0; mapId < 6; ++mapId)
        EXPECT_EQ(RaidLevelRules::IsLocked(mapId, c.userLevel), mapId >= c.openRaids)
            << "raid " << mapId << " at level " << c.userLevel;
}

// The rows sit on both sides of a threshold: level 8 leaves one raid open and 9 opens the second,
// and 13/14 and 28/29 do the same further up.
INSTANTIATE_TEST_SUITE_P(Levels, RaidLockTest,
                         ::testing::Values(LockCase{1, 1}, LockCase{8, 1}, LockCase{9, 2}, LockCase{13, 2},
                                           LockCase{14, 3}, LockCase{28, 5}, LockCase{29, 6}, LockCase{200, 6}));

TEST(RaidLockRule, UnlockLevelIsTheFirstLevelThatOpensTheRaid) {
    // Raid 0 is left out because it is open from level 1, so it has no locked level just below its
    // unlock level.
    for (int mapId = 1; mapId < 6; ++mapId) {
        const int level = RaidLevelRules::UnlockLevel(mapId);
        EXPECT_TRUE(RaidLevelRules::IsLocked(mapId, level - 1)) << mapId;
        EXPECT_FALSE(RaidLevelRules::IsLocked(mapId, level)) << mapId;
    }
    // The loop proves only that the two functions agree with each other. These fixed values pin
    // the scale itself: raid 5 opens at 9 + 4 × 5 = 29.
    EXPECT_EQ(RaidLevelRules::UnlockLevel(1), 9);
    EXPECT_EQ(RaidLevelRules::UnlockLevel(5), 29);
}

struct LookCase {
    bool locked;
    int mapProgress;
    int frame;
    int skull;  // -1 none
};

class RaidCardLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(RaidCardLookTest, FrameAndSkullFollowTheDifficultyReached) {
    const LookCase c = GetParam();
    EXPECT_EQ(RaidLevelRules::FrameIndex(c.locked, c.mapProgress), c.frame);
    EXPECT_EQ(RaidLevelRules::SkullIndex(c.locked, c.mapProgress), c.skull);
}

// For an open raid the skull is one below the frame: progress 1 gives frame 1 and skull 0. Both
// stop growing at progress 2, so 3 and 9 still give frame 2 and skull 1. A lock overrides the
// progress, even at 3.
INSTANTIATE_TEST_SUITE_P(Progress, RaidCardLookTest,
                         ::testing::Values(LookCase{false, 0, 0, -1}, LookCase{false, 1, 1, 0}, LookCase{false, 2, 2, 1},
                                           LookCase{false, 3, 2, 1}, LookCase{false, 9, 2, 1},
                                           LookCase{false, -4, 0, -1},  // damaged record
                                           LookCase{true, 0, 0, -1}, LookCase{true, 2, 0, -1},
                                           LookCase{true, 3, 0, -1}));

struct OfferCase {
    int mapProgress;
    bool won[3];
    bool open[3];
};

class DifficultyOfferTest : public ::testing::TestWithParam<OfferCase> {};

TEST_P(DifficultyOfferTest, WonMarksAndOpenButtons) {
    const OfferCase c = GetParam();
    for (int i = 0; i < 3; ++i) {
        // A difficulty is won when its index is below the progress and open when it is not above
        // it: progress 1 means 0 is won, 0 and 1 are open, and 2 is closed.
        EXPECT_EQ(ChooseDifficultyRules::IsWon(i, c.mapProgress), c.won[i]) << "difficulty " << i;
        EXPECT_EQ(ChooseDifficultyRules::IsOpen(i, c.mapProgress), c.open[i]) << "difficulty " << i;
    }
    // The index needs its own bounds check. At progress 12 a bare comparison with the progress
    // would let index 3 through, and -1 would pass at progress 0.
    EXPECT_FALSE(ChooseDifficultyRules::IsOpen(3, c.mapProgress)) << "there is no fourth difficulty";
    EXPECT_FALSE(ChooseDifficultyRules::IsOpen(-1, c.mapProgress));
}

// Progress -3 behaves like 0, so a damaged record still leaves the first difficulty to play.
INSTANTIATE_TEST_SUITE_P(Progress, DifficultyOfferTest,
                         ::testing::Values(OfferCase{0, {false, false, false}, {true, false, false}},
                                           OfferCase{1, {true, false, false}, {true, true, false}},
                                           OfferCase{2, {true, true, false}, {true, true, true}},
                                           OfferCase{3, {true, true, true}, {true, true, true}},
                                           OfferCase{12, {true, true, true}, {true, true, true}},
                                           OfferCase{-3, {false, false, false}, {true, false, false}}));

}  // namespace
