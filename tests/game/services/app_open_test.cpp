/*
 * Plays the network's answers to app-open ad requests and checks how the manager moves through its
 * price tiers, when it shows an ad and when it asks for another. Each test begins with the SDK
 * initialised and one request pending; answering it with an ad or with null drives the next step.
 * Presentation events come from an SDK thread and count only after a frame. Showing and closing an
 * app-open ad also touch the other formats: the first loads of interstitials and rewarded videos,
 * and the interstitial gap.
 */
#include <gtest/gtest.h>

#include "services/app_open_ad_manager.h"
#include "services/config_sdk.h"
#include "services_fixture.h"

using namespace Brasswick;
using services_testing::FromSdkThread;
using services_testing::ServicesTest;

namespace {

// Stands in for a loaded ad: it counts its shows and keeps the listener, through which a test
// reports what happens on screen. Destroying it only sets a flag, so it can still be inspected.
class RecordedAppOpenAd final : public engine::AppOpenAd {
public:
    int shows = 0;
    bool destroyed = false;
    std::shared_ptr<engine::FullScreenAdListener> listener;
    void Show(std::shared_ptr<engine::FullScreenAdListener> l) override {
        ++shows;
        listener = std::move(l);
    }
    void Destroy() override { destroyed = true; }
};

class AppOpenTest : public ServicesTest {
protected:
    // The init answer has to be raised by hand, and the frame after it makes the first tier 1
    // request. The callback must already be registered before it is called.
    void SetUp() override {
        ServicesTest::SetUp();
        c = MakeController();
        Frame();
        ASSERT_TRUE(ads->appOpenInit);
        FromSdkThread([&] { ads->appOpenInit(); });
        Frame();
    }
    // A null ad is a failed load; the frame lets the manager handle it and send its next request.
    void Fail() {
        ads->AnswerAppOpen(nullptr);
        Frame();
    }
    // The returned pointer shares ownership, so the test can look at the ad after the manager has
    // let go of it.
    std::shared_ptr<RecordedAppOpenAd> Succeed() {
        auto ad = std::make_shared<RecordedAppOpenAd>();
        ads->AnswerAppOpen(ad);
        Frame();
        return ad;
    }
    AppOpenAdManager& m() { return AppOpenAdManager::instance(); }
    AdsController* c = nullptr;
};

TEST_F(AppOpenTest, FailingLoadsWalkTheTiersThenStop) {
    const std::string t1 = "house/app_open/tier1", t2 = "house/app_open/tier2", t3 = "house/app_open/tier3";
    ASSERT_EQ(ads->appOpenUnits, std::vector<std::string>{t1});
    // The very first failure asks for tier 1 again before moving on, which makes four requests in
    // all. The later round has no such repeat and makes three.
    Fail();
    Fail();
    Fail();
    EXPECT_EQ(ads->appOpenUnits, (std::vector<std::string>{t1, t1, t2, t3}));
    Fail();
    EXPECT_EQ(ads->appOpenUnits.size(), 4u) << "stops after tier 3";
    EXPECT_EQ(m().tierIndex, 1);
    EXPECT_TRUE(ads->pendingAppOpen.empty());
    // After the last tier nothing is requested until a load is asked for again; it then starts
    // from tier 1.
    m().LoadAd();
    Fail();
    Fail();
    Fail();
    EXPECT_EQ(ads->appOpenUnits, (std::vector<std::string>{t1, t1, t2, t3, t1, t2, t3}));
}

TEST_F(AppOpenTest, TheFirstLoadedAdShowsAndStartsTheFirstFullScreenLoads) {
    Fail();
    auto ad = Succeed();
    EXPECT_EQ(m().tierIndex, 1);
    EXPECT_EQ(ad->shows, 1);
    EXPECT_TRUE(m().showFirstOpen);
    // These loads are started by the app-open ad, without the 7 s wait. The wait below passes that
    // limit to show that they are not made twice.
    EXPECT_EQ(ads->Count("load:interstitial"), 1);
    EXPECT_EQ(ads->Count("load:rewarded"), 1);
    Wait(8);
    EXPECT_EQ(ads->Count("load:interstitial"), 1) << "the 7 s fallback does not load them again";
}

TEST_F(AppOpenTest, TheFirstOpenSwitchOffLoadsWithoutShowing) {
    // The request is already pending from the setup, so the switch takes effect when the ad
    // arrives, not when it is requested.
    AdsController::pacing().AOA_FIRST_OPEN_ACTIVE = false;
    auto ad = Succeed();
    EXPECT_EQ(ad->shows, 0);
    EXPECT_TRUE(m().IsAdAvailable());
}

TEST_F(AppOpenTest, DismissalReloadsAndPushesTheInterstitialGap) {
    auto ad = Succeed();
    ASSERT_EQ(ad->shows, 1);
    FromSdkThread([&] { ad->listener->OnPresented(); });
    EXPECT_FALSE(m().isShowingAd) << "not before the main thread has it";
    Frame();
    EXPECT_TRUE(m().isShowingAd);
    const size_t requests = ads->appOpenUnits.size();
    FromSdkThread([&] {
        ad->listener->OnImpression();
        ad->listener->OnPaid("USD", 0.01);
        ad->listener->OnDismissed();
    });
    Frame();
    EXPECT_FALSE(m().isShowingAd);
    EXPECT_TRUE(ad->destroyed);
    EXPECT_EQ(ads->appOpenUnits.size(), requests + 1);
    // The gap is stored as a point in monotonic time, so it is compared with the present moment
    // plus a delay.
    EXPECT_GE(AdsController::pacing().m_TimeShowInterstitial, engine::Clock::MonotonicSeconds() + 0.9);
}

TEST_F(AppOpenTest, ComingBackToTheForegroundShowsALoadedAd) {
    AdsController::pacing().AOA_FIRST_OPEN_ACTIVE = false;
    auto ad = Succeed();
    c->OnApplicationPause(true);
    EXPECT_EQ(ad->shows, 0);
    c->OnApplicationPause(false);
    EXPECT_EQ(ad->shows, 1);
    // Neither a presentation nor a dismissal was reported in between; the show already requested
    // is enough to block another.
    c->OnApplicationPause(false);
    EXPECT_EQ(ad->shows, 1) << "still the same showing";
}

TEST_F(AppOpenTest, AnAdExpiresFourHoursAfterItLoadedWhateverTheDeviceClockSays) {
    AdsController::pacing().AOA_FIRST_OPEN_ACTIVE = false;
    Succeed();
    clock->SetUnix(kStart + 5 * 3600);  // the device clock jumps forward
    EXPECT_TRUE(m().IsAdAvailable());
    clock->SetUnix(kStart - 30 * 86400);  // and back
    // Ten seconds before the limit; the next step of 20 s goes ten seconds past it. Only this kind
    // of advance ages the ad, while the jumps of the device clock do not.
    clock->Advance(4 * 3600 - 10);
    EXPECT_TRUE(m().IsAdAvailable());
    clock->Advance(20);
    EXPECT_FALSE(m().IsAdAvailable());
    const size_t requests = ads->appOpenUnits.size();
    c->OnApplicationPause(false);
    EXPECT_EQ(ads->appOpenUnits.size(), requests + 1) << "an expired ad is replaced, not shown";
}

TEST_F(AppOpenTest, AFailedPresentationReloads) {
    auto ad = Succeed();
    const size_t requests = ads->appOpenUnits.size();
    FromSdkThread([&] { ad->listener->OnFailedToPresent("timeout"); });
    Frame();
    EXPECT_TRUE(ad->destroyed);
    // The replacement has been requested but not answered, so there is no ad to show yet.
    EXPECT_FALSE(m().IsAdAvailable());
    EXPECT_EQ(ads->appOpenUnits.size(), requests + 1);
}

}  // namespace
