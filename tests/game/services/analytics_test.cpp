/*
 * Checks which events and user properties reach a recording analytics service, with which fields,
 * and from what moment. Starting asks for the service's dependencies; the answer is handled on the
 * main thread in the next frame, which opens the way for events and runs the day counters. Events
 * logged while that answer is pending are held and then sent in order, while an ad impression goes
 * out without waiting. If the dependencies are missing, events are neither sent nor held.
 */
#include <gtest/gtest.h>

#include "services/ad_placements.h"
#include "services/config_sdk.h"
#include "services/firebase_manager.h"
#include "services/ironsource_ads_controller.h"
#include "services_fixture.h"

using namespace Brasswick;
using services_testing::FromSdkThread;
using services_testing::ServicesTest;
using services_testing::Text;

namespace {

class AnalyticsTest : public ServicesTest {
protected:
    // The frame is part of the start: without it the answer is still waiting for the main thread
    // and the service does not count as initialised.
    void StartAnalytics() {
        FirebaseManager::instance().InitializeFirebase();
        Frame();
    }
    // Keeps names, values and order, so a comparison fails when fields are swapped. Values are
    // turned into text, which hides their type; a test that cares about the type must look at the
    // parameter itself.
    static std::vector<std::pair<std::string, std::string>> Params(const services_testing::RecordingAnalytics::Line& l) {
        std::vector<std::pair<std::string, std::string>> out;
        for (const auto& p : l.params) out.emplace_back(p.name, Text(p));
        return out;
    }
};

TEST_F(AnalyticsTest, AnInterstitialAtLevelSevenSendsItsThreeFields) {
    StartAnalytics();
    ASSERT_TRUE(FirebaseManager::instance().firebaseInitialized);
    AdsController* c = MakeController();
    ConfigSDK::instance().currLevel = 7;
    ads->interstitialReady = true;
    Frame(0.5);
    // The event is recorded during this call, with no frame in between. Level 7 appears twice, as
    // the plain number and as level_7.
    c->ShowInterAd(nullptr, AdPlacement::endlevelnoads, false);
    const auto* e = analytics->Last("interstitial_show");
    ASSERT_NE(e, nullptr);
    using P = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Params(*e), (P{{"level", "7"}, {"placement", "endlevelnoads"}, {"level_str", "level_7"}}));
}

TEST_F(AnalyticsTest, RewardedVideosSendTheShowAndTheGrant) {
    StartAnalytics();
    AdsController* c = MakeController();
    ConfigSDK::instance().currLevel = 3;
    ads->rewardedReady = true;
    c->ShowRewardedVideo([](bool) {}, nullptr, AdPlacement::claimdailychest);
    ASSERT_EQ(analytics->Count("rv_show"), 1);
    // Showing the video reports only the show. The grant has its own event, sent once the
    // network's reward has been handled in a frame.
    EXPECT_EQ(analytics->Count("rewarded_video_show"), 0);
    FromSdkThread([&] { ads->listener->OnRewarded(AdPlacement::claimdailychest); });
    Frame();
    const auto* e = analytics->Last("rewarded_video_show");
    ASSERT_NE(e, nullptr);
    using P = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(Params(*e), (P{{"level", "3"}, {"placement", "claimdailychest"}, {"level_str", "level_3"}}));
}

// The start is never requested here, so the three ad events and the user property leave no line,
// and the impression is the only one recorded.
TEST_F(AnalyticsTest, BeforeTheDependencyAnswerOnlyImpressionsAreSent) {
    FirebaseManager& fm = FirebaseManager::instance();
    fm.LogShowInter("turnoffshop", 2);
    fm.LogShowReward("rerollquest", 2);
    fm.LogRewarded("rerollquest", 2);
    fm.LogUserPropertyDaysPlaying(4);
    fm.LogImpression({"house", "interstitial", 0.25, "turnoffshop", "DE", "house_interstitial"});
    ASSERT_EQ(analytics->lines.size(), 1u);
    const auto& imp = analytics->lines[0];
    EXPECT_EQ(imp.name, "ad_Impression_ironsource");
    using P = std::vector<std::pair<std::string, std::string>>;
    // The platform and the currency are fixed texts; the rest comes from the impression. The order
    // matters, and the revenue 0.25 is expected as std::to_string writes it, 0.250000.
    EXPECT_EQ(Params(imp), (P{{"ad_platform", "iron_source"},
                              {"ad_source", "house"},
                              {"ad_unit_name", "interstitial"},
                              {"currency", "USD"},
                              {"value", std::to_string(0.25)},
                              {"placement", "turnoffshop"},
                              {"country_code", "DE"},
                              {"ad_format", "house_interstitial"}}));
    // The text comparison above would also accept a string, so the type of the fifth field, the
    // value, is checked on its own.
    EXPECT_TRUE(std::holds_alternative<double>(imp.params[4].value)) << "the revenue is a number";
}

TEST_F(AnalyticsTest, EventsLoggedBeforeTheDependencyAnswerAreSentInOrderOnceItIsHandled) {
    FirebaseManager& fm = FirebaseManager::instance();
    fm.InitializeFirebase();
    fm.LogShowReward("rerollquest", 2);
    fm.LogUserPropertyDaysPlaying(4);
    fm.LogShowInter("turnoffshop", 5);
    EXPECT_TRUE(analytics->lines.empty()) << "nothing goes out before the answer is handled";
    Frame();
    ASSERT_TRUE(fm.firebaseInitialized);
    // At least three, because handling the answer also runs the day counters, which add lines of
    // their own after the held ones.
    ASSERT_GE(analytics->lines.size(), 3u);
    EXPECT_EQ(analytics->lines[0].name, "rv_show");
    EXPECT_EQ(analytics->lines[1].name, "days_playing");
    // The 4 shows that this is the property logged by the test: the counters of a first start
    // would send 1.
    EXPECT_EQ(Text(analytics->lines[1].params[0]), "4");
    EXPECT_EQ(analytics->lines[2].name, "interstitial_show");
    EXPECT_EQ(Params(analytics->lines[2]), (std::vector<std::pair<std::string, std::string>>{
                                               {"level", "5"}, {"placement", "turnoffshop"}, {"level_str", "level_5"}}));
    EXPECT_EQ(analytics->Count("rv_show"), 1) << "sent once, not again after the answer";
}

// The empty first field is the network name; a revenue of 0.1 does not make up for it.
TEST_F(AnalyticsTest, AnImpressionWithoutANetworkIsNotSent) {
    FirebaseManager::instance().LogImpression({"", "banner", 0.1, "x", "US", "i"});
    EXPECT_TRUE(analytics->lines.empty());
}

TEST_F(AnalyticsTest, MissingDependenciesLogTheStatusAndSendNothing) {
    // Must be set before the start, which is when the dependencies are asked for.
    analytics->answer = engine::DependencyStatus::UnavailablePermission;
    StartAnalytics();
    EXPECT_FALSE(FirebaseManager::instance().firebaseInitialized);
    EXPECT_TRUE(LoggedError("Error Could not resolve all Firebase dependencies: UnavailablePermission"));
    FirebaseManager::instance().LogShowInter("turnoffshop", 1);
    EXPECT_EQ(analytics->Count("interstitial_show"), 0);
    // Gives an event that had been held a frame in which to go out, so the zero below also proves
    // that nothing was queued.
    Frame();
    EXPECT_EQ(analytics->Count("interstitial_show"), 0) << "nothing waits for a service that will never be ready";
    EXPECT_EQ(analytics->Count("days_playing"), 0) << "the day counters were not run";
}

TEST_F(AnalyticsTest, TheDependencyAnswerRunsOnTheMainThreadAndStartsTheCounters) {
    FirebaseManager::instance().InitializeFirebase();
    EXPECT_FALSE(FirebaseManager::instance().firebaseInitialized) << "answered on the SDK thread, not yet handled";
    Frame();
    EXPECT_TRUE(FirebaseManager::instance().firebaseInitialized);
    // The counters write to the stored preferences as well as to analytics, so both are checked. A
    // first start counts as one active day.
    EXPECT_EQ(prefs->GetInt(ConfigSDK::KEY_COUNT_DAY_ACTIVE), 1);
    EXPECT_EQ(analytics->Count("days_playing"), 1);
    EXPECT_EQ(analytics->Count("level_reach"), 1);
}

}  // namespace
