// The prize is paid once: while the video for the results is on screen both claims wait for its
// answer, an answer that arrives after the panel has closed is dropped, and a claim cannot follow
// another.
#include <gtest/gtest.h>

#include "results_fixture.h"

using namespace Brasswick;
using results_test::ResultsTest;

namespace {

class PanelAdGuardTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        MakeAds();
        panel = MakePanel();
        ASSERT_NE(panel, nullptr);
        handle = panel;
        data().userLevel = 2;
        data().userGold = 100;
        panel->Init(true, 1.0f, false);
        Frame();
    }
    ProgressPanel* panel = nullptr;
    engine::Handle<ProgressPanel> handle;
};

TEST_F(PanelAdGuardTest, WhileTheVideoIsOnBothClaimsAreDisabled) {
    Tap(*panel->btnWatchAds->gameObject());
    ASSERT_TRUE(panel->adPending());
    EXPECT_TRUE(panel->btnWatchAds->Disable());
    EXPECT_TRUE(panel->btnNoThank->Disable());

    Tap(*panel->btnNoThank->gameObject());
    Tap(*panel->btnWatchAds->gameObject());
    panel->NoThank_OnClick(true);  // not even by code
    panel->WatchAds_OnClick();
    EXPECT_EQ(data().userGold, 100);
    EXPECT_EQ(ads->Count("show:rewarded:watchadsendlevel"), 1) << "one video at a time";
    EXPECT_EQ(ads->Count("show:interstitial:endlevelnoads"), 0);
    EXPECT_TRUE(handle) << "still on the results";
}

TEST_F(PanelAdGuardTest, AfterTheVideoPaysTheDeclineCannotPayAgain) {
    auto& coins = Listen(EventCMD::EVENT_EARN_COIN);
    panel->WatchAds_OnClick();
    AnswerVideo(true);
    Frame();
    const int paid = data().userGold;
    ASSERT_GT(paid, 100);
    panel->NoThank_OnClick(true);
    panel->WatchAds_OnClick();
    Frame();
    EXPECT_EQ(data().userGold, paid);
    EXPECT_EQ(coins.size(), 1u);
    EXPECT_EQ(ads->Count("show:rewarded:watchadsendlevel"), 1);
}

TEST_F(PanelAdGuardTest, TheDeclinePaysOnceEvenWhenPressedTwiceInAFrame) {
    auto& coins = Listen(EventCMD::EVENT_EARN_COIN);
    // Both presses land in the same frame, before the reload at its end.
    ManagerGame::QueueAction([this] {
        panel->NoThank_OnClick(true);
        if (handle) handle->NoThank_OnClick(true);
    });
    Frame();
    EXPECT_EQ(data().userGold, 460);
    EXPECT_EQ(coins, std::vector<int>{360});
}

TEST_F(PanelAdGuardTest, AnAnswerAfterThePanelIsDestroyedIsDropped) {
    auto& coins = Listen(EventCMD::EVENT_EARN_COIN);
    panel->WatchAds_OnClick();
    engine::DestroyImmediate(panel->gameObject());
    AnswerVideo(true);
    Frame();
    Frame();
    EXPECT_EQ(data().userGold, 100);
    EXPECT_TRUE(coins.empty());
}

TEST_F(PanelAdGuardTest, AnAnswerAfterThePanelWasHiddenIsDropped) {
    auto& coins = Listen(EventCMD::EVENT_EARN_COIN);
    panel->WatchAds_OnClick();
    panel->gameObject()->SetActive(false);
    AnswerVideo(true);
    Frame();
    EXPECT_EQ(data().userGold, 100);
    EXPECT_TRUE(coins.empty());
    EXPECT_FALSE(Stored()) << "nothing was saved";

    // Opened again, it starts over with usable claims and one payment.
    panel->gameObject()->SetActive(true);
    panel->Init(true, 1.0f, false);
    EXPECT_FALSE(panel->btnNoThank->Disable());
    panel->NoThank_OnClick(true);
    EXPECT_EQ(data().userGold, 460);
}

TEST_F(PanelAdGuardTest, WithoutAnAdServiceTheVideoClaimSaysSoAndTheDeclineStillWorks) {
    engine::DestroyImmediate(AdsController::instance()->gameObject());
    ASSERT_EQ(AdsController::instance(), nullptr);
    panel->WatchAds_OnClick();
    EXPECT_TRUE(ToastQueued(AdPlacement::kNoAdsMessage));
    EXPECT_FALSE(panel->adPending());
    EXPECT_FALSE(panel->btnNoThank->Disable());
    panel->NoThank_OnClick(true);
    EXPECT_EQ(data().userGold, 460);
}

}  // namespace
