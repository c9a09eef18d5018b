// Opening the results panel: what it shows after a level or a match, and the needle's sweep over
// the dial with the multiplied prize it reads.
#include <gtest/gtest.h>

#include <algorithm>

#include "results_fixture.h"

using namespace Brasswick;
using results_test::ResultsTest;

namespace {

// Checks what a results panel built from its prefab shows when it opens, and how the needle's
// angle turns into a multiplied prize. SetUp leaves the panel created but not initialised, so a
// test first chooses Init for a level or BrInit for a battle royale place, then reads the panel's
// public fields. The needle tests either set an angle and call CheckArrow by hand, or run frames
// and let the panel's own sweep turn it.
class PanelOpenTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        panel = MakePanel();
        // A fatal failure here makes gtest skip the test body, so no test goes on to use a null
        // panel.
        ASSERT_NE(panel, nullptr);
    }
    // Folds angles from 270 up to negative ones, 290 becoming -70, so that low and high can be
    // compared across the dial's middle.
    float Needle() const { return Results::SignedNeedleAngle(panel->imgArrow->transform().localEulerAngles().z); }
    ProgressPanel* panel = nullptr;
};

TEST_F(PanelOpenTest, AWonLevelShowsTheWinPictureAndTheCoinPrize) {
    data().userLevel = 2;
    panel->Init(true, 1.0f, false);
    EXPECT_EQ(panel->firstReward, 360);
    EXPECT_EQ(panel->txtDiamond->text(), "360");
    EXPECT_EQ(panel->imgResult->sprite, "Sprites/Results/Win");
    EXPECT_EQ(panel->txtResult->text(), "VICTORY!");
    EXPECT_EQ(panel->rewardType, Results::RewardType::GOLD);
    EXPECT_EQ(panel->imgRewardType->sprite, "Sprites/Icons/Coin");
    EXPECT_EQ(panel->imgRewardTypeAds->sprite, "Sprites/Icons/Coin");
    EXPECT_FALSE(panel->isBrMode);
}

TEST_F(PanelOpenTest, ALostLevelShowsTheLossPictureAndItsShareOfThePrize) {
    data().userLevel = 10;
    panel->Init(false, 0.4f, false);
    // Level 10 pays 600 in full, and a share of 0.4 leaves 240.
    EXPECT_EQ(panel->firstReward, 240);
    EXPECT_EQ(panel->imgResult->sprite, "Sprites/Results/Lose");
    EXPECT_EQ(panel->txtResult->text(), "DEFEAT");
}

TEST_F(PanelOpenTest, LargePrizesAreGroupedByThousands) {
    data().userLevel = 5;
    // The bonus flag pays five times the normal 450 of level 5, which is enough to need a
    // separator.
    panel->Init(true, 1.0f, true);
    EXPECT_EQ(panel->txtDiamond->text(), "2,250");
}

TEST_F(PanelOpenTest, BattleRoyalePlacesPayTheirCurrency) {
    struct Case {
        int place;
        int amount;
        Results::RewardType type;
        const char* icon;
        const char* picture;
    } cases[] = {{0, 4, Results::RewardType::DIAMOND, "Sprites/Icons/Diamond", "Sprites/Results/Win"},
                 {2, 1, Results::RewardType::DIAMOND, "Sprites/Icons/Diamond", "Sprites/Results/Lose"},
                 {3, 200, Results::RewardType::GOLD, "Sprites/Icons/Coin", "Sprites/Results/Lose"},
                 {5, 100, Results::RewardType::GOLD, "Sprites/Icons/Coin", "Sprites/Results/Lose"}};
    for (const Case& c : cases) {
        // A new panel for each place, so nothing set by the previous place can satisfy the checks
        // for the next.
        ProgressPanel* p = MakePanel();
        p->BrInit(c.place);
        EXPECT_TRUE(p->isBrMode);
        EXPECT_EQ(p->firstReward, c.amount) << c.place;
        EXPECT_EQ(p->rewardType, c.type) << c.place;
        EXPECT_EQ(p->imgRewardType->sprite, c.icon) << c.place;
        EXPECT_EQ(p->imgRewardTypeAds->sprite, c.icon) << c.place;
        EXPECT_EQ(p->imgResult->sprite, c.picture) << c.place;
    }
}

TEST_F(PanelOpenTest, AnUnknownPlaceLeavesAFreshPanelAtNoGold) {
    panel->BrInit(9);
    EXPECT_EQ(panel->firstReward, 0);
    EXPECT_EQ(panel->rewardType, Results::RewardType::GOLD);
    EXPECT_TRUE(LoggedError("place 9"));
}

TEST_F(PanelOpenTest, TheLabelShowsThePrizeTimesTheZoneUnderTheNeedle) {
    data().userLevel = 2;
    panel->Init(true, 1.0f, false);
    struct Case {
        float angle;
        int multiplier;
    } cases[] = {{0, 5}, {30, 4}, {-45, 3}, {65, 2}, {-69, 2}, {-10, 5}};
    for (const Case& c : cases) {
        // SetNeedle stores -45 as 315, so the negative cases also prove that CheckArrow reads such
        // angles as the left-hand side: 315 gives x3, or 1080.
        SetNeedle(*panel, c.angle);
        panel->CheckArrow();
        EXPECT_EQ(panel->finalReward, 360 * c.multiplier) << c.angle;
        EXPECT_EQ(panel->txtValueReward->text(), "+" + NumberText::Grouped(360 * c.multiplier)) << c.angle;
    }
}

TEST_F(PanelOpenTest, BetweenZonesTheLastMultiplierStays) {
    data().userLevel = 2;
    panel->Init(true, 1.0f, false);
    // 17.5 falls in the gap between the x5 zone, which ends at 17, and the x4 zone, which starts
    // above 18. No frame runs in this test, so the needle stays where it is put.
    SetNeedle(*panel, 17.5f);
    panel->CheckArrow();
    EXPECT_EQ(panel->finalReward, 0) << "never inside a zone yet";
    SetNeedle(*panel, 10.0f);
    panel->CheckArrow();
    SetNeedle(*panel, 17.5f);
    panel->CheckArrow();
    EXPECT_EQ(panel->finalReward, 1800);
    SetNeedle(*panel, 30.0f);
    panel->CheckArrow();
    SetNeedle(*panel, 36.5f);
    panel->CheckArrow();
    EXPECT_EQ(panel->finalReward, 1440);
    SetNeedle(*panel, 80.0f);
    panel->CheckArrow();
    EXPECT_EQ(panel->finalReward, 1440) << "beyond the ends nothing changes either";
}

TEST_F(PanelOpenTest, TheNeedleSweepsTheWholeDialBackAndForthWithoutDrifting) {
    data().userLevel = 2;
    panel->Init(true, 1.0f, false);
    // Read before a frame has run, so this is the end of the dial from which the sweep starts
    // downwards.
    const float rest = Needle();
    float low = 1e9f, high = -1e9f;
    std::vector<int> seen;
    // Five sweeps: left to right, back, and so on.
    for (int frame = 0; frame < 10 * 60; ++frame) {
        Frame();
        low = std::min(low, Needle());
        high = std::max(high, Needle());
        // Only changes are recorded. The gaps keep the last multiplier, so one pass through the
        // middle zone adds a single 1800 however many frames it lasts, and five sweeps give at
        // least five.
        if (seen.empty() || seen.back() != panel->finalReward) seen.push_back(panel->finalReward);
    }
    EXPECT_NEAR(high, rest, 0.5f);
    EXPECT_NEAR(low, rest - ProgressPanel::kSweepDegrees, 0.5f);
    // Every zone passes under the needle, the middle one on each sweep.
    for (int m : {2, 3, 4, 5}) EXPECT_NE(std::find(seen.begin(), seen.end(), 360 * m), seen.end()) << "x" << m;
    EXPECT_GE(std::count(seen.begin(), seen.end(), 1800), 5);

    // Later sweeps still turn between the same two ends.
    low = 1e9f, high = -1e9f;
    // Eight more seconds are four more sweeps, enough for a small error at each turn to add up and
    // show.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frame();
        low = std::min(low, Needle());
        high = std::max(high, Needle());
    }
    EXPECT_NEAR(high, rest, 0.5f);
    EXPECT_NEAR(low, rest - ProgressPanel::kSweepDegrees, 0.5f);
}

TEST_F(PanelOpenTest, TheNeedleRestsInsideAZoneSoAMultiplierShowsAtOnce) {
    data().userLevel = 2;
    panel->Init(true, 1.0f, false);
    Frame();
    // 720 is 360 x 2: the needle starts in an outer zone.
    EXPECT_EQ(panel->finalReward, 720);
    EXPECT_EQ(panel->txtValueReward->text(), "+720");
}

TEST_F(PanelOpenTest, OpeningAgainStartsOneNeedleNotTwo) {
    data().userLevel = 2;
    panel->Init(true, 1.0f, false);
    Seconds(1.0);
    panel->Init(true, 1.0f, false);
    const float start = Needle();
    // A sweep takes two seconds, so the needle does not turn back within this one and the angle
    // covered equals its speed.
    Seconds(1.0);
    // One sweep turns 70 degrees a second; two at once would turn twice as far.
    EXPECT_NEAR(std::abs(Needle() - start), 70.0f, 3.0f);
}

}  // namespace
