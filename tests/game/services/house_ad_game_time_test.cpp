#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/house_ad_network.h"
#include "engine_fixture.h"
#include "services/house_ad_game_clock.h"
#include "services/services.h"

namespace {

// Counts the answers the tests wait for; called on the network's thread.
class Answers final : public engine::AdNetworkListener {
public:
    std::atomic<int> inits{0}, interstitialReady{0}, interstitialClosed{0}, rewardedReady{0};
    void OnInitCompleted() override { ++inits; }
    void OnRewardedAvailabilityChanged(bool a) override { rewardedReady += a; }
    void OnRewardedLoadFailed(const std::string&) override {}
    void OnRewardedShowFailed(const std::string&) override {}
    void OnRewarded(const std::string&) override {}
    void OnRewardedClosed() override {}
    void OnInterstitialReady() override { ++interstitialReady; }
    void OnInterstitialLoadFailed(const std::string&) override {}
    void OnInterstitialClosed() override { ++interstitialClosed; }
    void OnBannerLoaded() override {}
    void OnBannerLoadFailed(const std::string&) override {}
    void OnImpression(const engine::AdImpression&) override {}
};

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 1000;

// The first frame whose game time has reached `due`, worked out as the clock is stepped.
int FirstFrameAtOrAfter(double due, int from) {
    int frame = from;
    while (frame * kFrame < due) ++frame;
    return frame;
}

struct Delays {
    const char* name;
    double load, show;
};

class HouseAdGameTime : public ::testing::TestWithParam<Delays> {};

// No wall time to speak of passes: the frames are stepped as fast as the loop runs.
TEST_P(HouseAdGameTime, ALoadAndAShowAnswerAfterTheirGameTimeAndNotBefore) {
    engine::HouseAdSettings s;
    s.loadLatencySeconds = GetParam().load;
    s.headlessShowSeconds = GetParam().show;
    engine::HouseAdNetwork net(s);
    net.FollowGameTime(0);
    auto answers = std::make_shared<Answers>();
    net.Init("key", answers);
    net.AdvanceGameTime(0);
    ASSERT_EQ(answers->inits, 1) << "a task with no delay is due at once";

    net.LoadInterstitial();
    int loadedAt = -1, closedAt = -1, shownAt = -1;
    for (int frame = 1; frame <= kFrames; ++frame) {
        net.AdvanceGameTime(frame * kFrame);
        // Read once the step has returned: a show made later this frame may answer at any moment.
        if (closedAt < 0 && answers->interstitialClosed == 1) closedAt = frame;
        if (loadedAt < 0 && answers->interstitialReady == 1) {
            loadedAt = frame;
            EXPECT_TRUE(net.IsInterstitialReady());
            net.ShowInterstitial("level_end");
            shownAt = frame;
        }
    }
    const int expectedLoad = FirstFrameAtOrAfter(GetParam().load, 1);
    EXPECT_EQ(loadedAt, expectedLoad);
    ASSERT_GT(shownAt, 0);
    // Seen at the first step at or after its due time; a zero-length show by the next step.
    EXPECT_EQ(closedAt, FirstFrameAtOrAfter(shownAt * kFrame + GetParam().show, shownAt + 1));
    EXPECT_EQ(answers->interstitialReady, 1);
    EXPECT_EQ(answers->interstitialClosed, 1);
}

INSTANTIATE_TEST_SUITE_P(Table, HouseAdGameTime,
                         ::testing::Values(Delays{"defaults", 0.3, 0.2}, Delays{"slow_load_long_show", 2.5, 5.0},
                                           Delays{"instant_show", 1.0, 0.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HouseAdGameTime, WithNoFrameSteppedALoadNeverAnswersHoweverLongTheWallClockRuns) {
    engine::HouseAdSettings s;
    s.loadLatencySeconds = 0.02;
    engine::HouseAdNetwork net(s);
    net.FollowGameTime(0);
    auto answers = std::make_shared<Answers>();
    net.Init("key", answers);
    net.LoadRewarded();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(answers->rewardedReady, 0);
    EXPECT_FALSE(net.IsRewardedReady());
    net.AdvanceGameTime(0.02);
    EXPECT_EQ(answers->rewardedReady, 1);
}

TEST(HouseAdGameTime, ALoadWaitingOnTheWallClockKeepsWhatIsLeftOfItsDelay) {
    engine::HouseAdSettings s;
    s.loadLatencySeconds = 30;  // far beyond the test's own run on the wall clock
    engine::HouseAdNetwork net(s);
    auto answers = std::make_shared<Answers>();
    net.Init("key", answers);
    net.LoadInterstitial();
    net.FollowGameTime(100);
    net.AdvanceGameTime(129);
    EXPECT_EQ(answers->interstitialReady, 0);
    net.AdvanceGameTime(130);
    EXPECT_EQ(answers->interstitialReady, 1);
}

// The system steps the installed network's clock with the engine's unscaled time each frame.
class HouseAdGameClockTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        Brasswick::Services::Shutdown();
        EngineTest::TearDown();
    }
};

TEST_F(HouseAdGameClockTest, TheEnginesFramesDriveTheDelays) {
    engine::HouseAdSettings s;
    s.loadLatencySeconds = 1.0;
    auto net = std::make_shared<engine::HouseAdNetwork>(s);
    Brasswick::InstalledServices installed;
    installed.houseAds = net;
    Brasswick::Services::Use(installed);
    Brasswick::InstallHouseAdGameClock(engine());
    Brasswick::InstallHouseAdGameClock(engine());  // a second call adds nothing
    net->FollowGameTime(engine::Time::unscaledTime());
    const double start = engine::Time::unscaledTime();
    net->LoadInterstitial();

    int readyAt = -1;
    double readyTime = 0;
    for (int frame = 1; frame <= kFrames && readyAt < 0; ++frame) {
        Step(1, static_cast<float>(kFrame));
        if (net->IsInterstitialReady()) {
            readyAt = frame;
            readyTime = engine::Time::unscaledTime();
        }
    }
    ASSERT_GT(readyAt, 0);
    EXPECT_GE(readyTime - start, 1.0);
    EXPECT_LT(readyTime - start - static_cast<float>(kFrame), 1.0) << "answered a frame late";
}

}  // namespace
