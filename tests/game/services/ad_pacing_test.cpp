/*
 * Drives the ad controller against a scripted ad network and a test clock, and reads the network's
 * call log to see which interstitials, loads and banners the pacing lets through. Network events
 * are raised from an SDK thread and take effect once a later frame runs them on the main thread,
 * so a frame follows each of them before its effect is checked. The waits are chosen to land just
 * before and just after a limit, which pins the length of each gap and retry delay.
 */
#include <gtest/gtest.h>

#include "services/ad_placements.h"
#include "services/config_sdk.h"
#include "services/ironsource_ads_controller.h"
#include "services_fixture.h"

using namespace Brasswick;
using services_testing::FromSdkThread;
using services_testing::ServicesTest;

namespace {

class AdPacingTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        c = MakeController();
        Frame();
    }
    // Searching backwards from position 0 can match only at the start of the text, so this is a
    // prefix test. It counts shows for whatever placement, and a refused attempt adds nothing.
    int Shown() const {
        int n = 0;
        for (const auto& call : ads->calls) n += call.rfind("show:interstitial:", 0) == 0;
        return n;
    }
    // Marks an interstitial as loaded before each attempt, so that a refusal comes from the pacing
    // or the level and not from a missing ad. The final false means the request does not come from
    // the back button.
    void TryInterstitial(const char* where = AdPlacement::turnoffshop) {
        ads->interstitialReady = true;
        c->ShowInterAd(nullptr, where, false);
    }
    AdsController* c = nullptr;
};

// The second attempt comes 4 s after the show and is refused. The third comes at 4 + 6.5 = 10.5 s
// and passes.
TEST_F(AdPacingTest, TwoInterstitialsWithinTheGapShowOnlyTheFirst) {
    Frame(0.5);
    TryInterstitial(AdPlacement::turnoffshop);
    Wait(4);
    TryInterstitial(AdPlacement::chooseraidlevel);
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(ads->calls.back(), "show:interstitial:turnoffshop") << "nothing shown for the second";
    Wait(6.5);
    TryInterstitial(AdPlacement::turnoffraid);
    EXPECT_EQ(Shown(), 2) << "allowed again once 10 s have passed";
}

TEST_F(AdPacingTest, ShownInterstitialAnswersAtOnceAndASkippedOneNever) {
    Frame(0.5);
    int answers = 0;
    ads->interstitialReady = true;
    // A success adds 1 and a failure 100, so a total of 1 proves a single call that carried true.
    // The later request falls inside the gap, and its callback would have added 10.
    c->ShowInterAd([&](bool ok) { answers += ok ? 1 : 100; }, AdPlacement::turnoffshop, false);
    EXPECT_EQ(answers, 1);
    ads->interstitialReady = true;
    c->ShowInterAd([&](bool) { answers += 10; }, AdPlacement::turnoffshop, false);
    EXPECT_EQ(answers, 1);
}

TEST_F(AdPacingTest, TheCloseOfAnInterstitialRestartsTheGap) {
    Frame(0.5);
    TryInterstitial();
    Wait(8);
    const int loads = ads->Count("load:interstitial");
    FromSdkThread([&] { ads->listener->OnInterstitialClosed(); });
    Frame();
    EXPECT_EQ(ads->Count("load:interstitial"), loads + 1) << "the next one is loaded";
    // This is about 11 s after the show, so a gap counted from the show would already be over, but
    // only 3 s after the close. The next wait brings it to 10.5 s from the close.
    Wait(3);
    TryInterstitial();
    EXPECT_EQ(Shown(), 1) << "10 s from the close, not from the show";
    Wait(7.5);
    TryInterstitial();
    EXPECT_EQ(Shown(), 2);
}

TEST_F(AdPacingTest, BackButtonInterstitialsNeedTheRemoteSwitch) {
    Frame(0.5);
    ads->interstitialReady = true;
    c->ShowInterAd(nullptr, AdPlacement::turnoffshop, true);
    EXPECT_EQ(Shown(), 0);
    ConfigSDK::instance().ENABLE_INTER_BACK_POPUP = true;
    // No wait is needed here: the refused request above did not start a gap.
    c->ShowInterAd(nullptr, AdPlacement::turnoffshop, true);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(AdPacingTest, NoInterstitialWhenNoneIsLoadedOrTheLevelIsNegative) {
    Frame(0.5);
    c->ShowInterAd(nullptr, AdPlacement::turnoffshop, false);
    EXPECT_EQ(Shown(), 0);
    ConfigSDK::instance().currLevel = -1;
    // An ad is ready this time, so the negative level alone causes the refusal.
    TryInterstitial();
    EXPECT_EQ(Shown(), 0);
}

TEST_F(AdPacingTest, MovingTheDeviceClockDoesNotMoveThePacing) {
    Frame(0.5);
    TryInterstitial();
    // Back a day: the gap still ends 10 s after the show.
    clock->SetUnix(kStart - 86400);
    // Setting the device clock does not count as time passed, only waiting does. Were the gap
    // measured by the device date, it would now end a day later.
    Wait(10.5);
    TryInterstitial();
    EXPECT_EQ(Shown(), 2);
    // Forward a day right after a show: the gap is still 10 s.
    clock->SetUnix(kStart + 2 * 86400);
    // The second show was just made, so one frame later the gap must still hold, although the
    // device date says that more than a day has gone by.
    Frame();
    TryInterstitial();
    EXPECT_EQ(Shown(), 2);
}

TEST_F(AdPacingTest, RewardedClosePushesTheNextInterstitialAtLeastFiveSeconds) {
    Frame(0.5);
    ads->rewardedReady = true;
    c->ShowRewardedVideo([](bool) {}, nullptr, AdPlacement::upgradefreebooster);
    FromSdkThread([&] { ads->listener->OnRewardedClosed(); });
    Frame();
    // No interstitial was shown before, so the gap comes from the rewarded close alone: refused at
    // 4.5 s, allowed at 5.1 s.
    Wait(4.5);
    TryInterstitial();
    EXPECT_EQ(Shown(), 0);
    Wait(0.6);
    TryInterstitial();
    EXPECT_EQ(Shown(), 1);
}

TEST_F(AdPacingTest, RewardedCloseNeverShortensALongerGap) {
    Frame(0.5);
    TryInterstitial();  // gap until +10 s
    ads->rewardedReady = true;
    c->ShowRewardedVideo([](bool) {}, nullptr, AdPlacement::upgradefreebooster);
    FromSdkThread([&] { ads->listener->OnRewardedClosed(); });
    Frame();
    // Six seconds are enough for the 5 s of the rewarded close, but not for the 10 s of the
    // interstitial. The later of the two ends must win.
    Wait(6);
    TryInterstitial();
    EXPECT_EQ(Shown(), 1) << "still inside the interstitial's 10 s";
}

TEST_F(AdPacingTest, AfterRemoteDefaultsARewardedCloseGapIsOneSecond) {
    AdsController::pacing().TIME_DELAY_INTER_BY_REWARD_VIDEO = 1.0;
    Frame(0.5);
    ads->rewardedReady = true;
    c->ShowRewardedVideo([](bool) {}, nullptr, AdPlacement::upgradefreebooster);
    FromSdkThread([&] { ads->listener->OnRewardedClosed(); });
    Frame();
    // With the delay set to 1 s, 1.2 s is enough; the 5 s of the earlier test would still refuse
    // here.
    Wait(1.2);
    TryInterstitial();
    EXPECT_EQ(Shown(), 1);
}

// The init answer is never raised, so only the fallback timer can start the loads: none at 6.5 s,
// both by 7.2 s.
TEST_F(AdPacingTest, WithNoNetworkTheFirstLoadsStartSevenSecondsAfterStart) {
    Wait(6.5);
    EXPECT_EQ(ads->Count("load:interstitial"), 0);
    EXPECT_EQ(ads->Count("load:rewarded"), 0);
    EXPECT_FALSE(ConfigSDK::instance().FIRST_LOAD_ADS_DONE);
    Wait(0.7);
    EXPECT_EQ(ads->Count("load:interstitial"), 1);
    EXPECT_EQ(ads->Count("load:rewarded"), 1);
    FromSdkThread([&] { ads->listener->OnInterstitialLoadFailed("no connection"); });
    EXPECT_FALSE(ConfigSDK::instance().FIRST_LOAD_ADS_DONE) << "not until the main thread has it";
    Frame();
    EXPECT_TRUE(ConfigSDK::instance().FIRST_LOAD_ADS_DONE) << "a failed first load counts as finished";
    // Long enough for several retries, yet one is expected: a retry follows a failure, and the
    // second load gets no answer.
    Wait(10);
    EXPECT_EQ(ads->Count("load:interstitial"), 2) << "retried after 2 s";
}

TEST_F(AdPacingTest, LoadRetriesDoubleUpTo64Seconds) {
    const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64};
    // Attempts count from 1: the delay is 2 to the power of the attempt, held at 64, so the
    // seventh gives 64 and not 128.
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_DOUBLE_EQ(IronsourceAdsController::RetryDelay(static_cast<int>(i) + 1), expected[i]);
    Wait(7.1);
    FromSdkThread([&] { ads->listener->OnRewardedLoadFailed("no fill"); });
    Frame();
    // Two failures with no load between them. The 4 s of the second replace the 2 s of the first:
    // nothing is loaded at 3.5 s, and one load is made by 4.1 s. An available video then sets the
    // attempts back to 0.
    FromSdkThread([&] { ads->listener->OnRewardedLoadFailed("no fill"); });
    Frame();
    EXPECT_EQ(c->admob().rewardedRetryAttempt, 2);
    Wait(3.5);
    EXPECT_EQ(ads->Count("load:rewarded"), 1) << "the second failure waits 4 s";
    Wait(0.6);
    EXPECT_EQ(ads->Count("load:rewarded"), 2);
    FromSdkThread([&] { ads->listener->OnRewardedAvailabilityChanged(true); });
    Frame();
    EXPECT_EQ(c->admob().rewardedRetryAttempt, 0);
}

TEST_F(AdPacingTest, TheBannerShowsWhenLoadedAndRetriesEveryThreeSeconds) {
    FromSdkThread([&] { ads->listener->OnInitCompleted(); });
    Frame();
    EXPECT_TRUE(c->isInit);
    EXPECT_EQ(ads->Count("load:banner"), 1);
    FromSdkThread([&] { ads->listener->OnBannerLoadFailed("no fill"); });
    Frame();
    // The retry is due 3 s after the failure, so 2.8 s shows none and 3.2 s shows one.
    Wait(2.8);
    EXPECT_EQ(ads->Count("load:banner"), 1);
    Wait(0.4);
    EXPECT_EQ(ads->Count("load:banner"), 2);
    FromSdkThread([&] { ads->listener->OnBannerLoaded(); });
    Frame();
    EXPECT_EQ(ads->Count("display:banner"), 1);
    Wait(4);
    EXPECT_EQ(ads->Count("load:banner"), 2) << "no retry once loaded";
    AdsController::pacing().SCREEN_SHOW_BANNER = false;
    // With the screen's switch off, the same call that shows the banner hides it.
    c->ShowBannerAd();
    EXPECT_EQ(ads->calls.back(), "hide:banner");
}

}  // namespace
