/*
 * Runs the house ad network against recording listeners and compares the exact event lists it
 * reports. Events come from the network's own thread, so a test waits for a number of events,
 * counted from the start, before it compares them or takes the next step. Without a presenter a
 * shown ad runs by the headless settings; with one, the test itself ends the ad and says whether
 * it was watched. The last test reads the settings from a file instead.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/platform/house_ad_network.h"

namespace {

// Records the network's events with the thread each arrived on.
class Recorder final : public engine::AdNetworkListener {
public:
    void OnInitCompleted() override { Add("init"); }
    void OnRewardedAvailabilityChanged(bool a) override { Add(a ? "rewarded:ready" : "rewarded:gone"); }
    void OnRewardedLoadFailed(const std::string&) override { Add("rewarded:failed"); }
    void OnRewardedShowFailed(const std::string&) override { Add("rewarded:showfailed"); }
    void OnRewarded(const std::string& p) override { Add("reward:" + p); }
    void OnRewardedClosed() override { Add("rewarded:closed"); }
    void OnInterstitialReady() override { Add("inter:ready"); }
    void OnInterstitialLoadFailed(const std::string&) override { Add("inter:failed"); }
    void OnInterstitialClosed() override { Add("inter:closed"); }
    void OnBannerLoaded() override { Add("banner:loaded"); }
    void OnBannerLoadFailed(const std::string&) override { Add("banner:failed"); }
    void OnImpression(const engine::AdImpression& i) override { Add("impression:" + i.adUnit + ":" + i.placement); }

    // Waits until `count` events have come (or 2 s).
    std::vector<std::string> WaitFor(size_t count) {
        // The count is checked under the lock and before sleeping, so events that came before this
        // call are included and a stray wake-up does no harm. After 2 s the list is returned as it
        // stands, and a missing event shows up as a failed comparison instead of a hang.
        std::unique_lock lock(mutex_);
        cv_.wait_for(lock, std::chrono::seconds(2), [&] { return events_.size() >= count; });
        return events_;
    }
    // An empty record also gives true, so wait for events before relying on the answer.
    bool AllOffTheCallingThread(std::thread::id caller) {
        std::lock_guard lock(mutex_);
        for (auto id : threads_)
            if (id == caller) return false;
        return true;
    }

private:
    void Add(std::string e) {
        {
            // The event and its thread id go in under one lock, which keeps both lists the same
            // length. The lock is released before the notify, so a woken waiter can take it at
            // once.
            std::lock_guard lock(mutex_);
            events_.push_back(std::move(e));
            threads_.push_back(std::this_thread::get_id());
        }
        cv_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<std::string> events_;
    std::vector<std::thread::id> threads_;
};

// With no load or show delay the tests need not sit through real waiting times. A test then
// changes just the setting it is about.
engine::HouseAdSettings Fast() {
    engine::HouseAdSettings s;
    s.loadLatencySeconds = 0;
    s.headlessShowSeconds = 0;
    return s;
}

// Leaves out the first `from` events, so that a test compares just what its latest step caused.
// `from` may be at most the length of the list.
std::vector<std::string> Tail(const std::vector<std::string>& v, size_t from) { return {v.begin() + static_cast<long>(from), v.end()}; }

TEST(HouseAdNetwork, EventsArriveOnTheNetworksOwnThread) {
    engine::HouseAdNetwork net(Fast());
    auto rec = std::make_shared<Recorder>();
    net.Init("key", rec);
    net.LoadRewarded();
    EXPECT_EQ(rec->WaitFor(2), (std::vector<std::string>{"init", "rewarded:ready"}));
    EXPECT_TRUE(rec->AllOffTheCallingThread(std::this_thread::get_id()));
    EXPECT_TRUE(net.IsRewardedReady());
}

// One pair of settings with the events that must follow rewarded:gone. rewardBeforeClose swaps the
// reward and the close, while watchToEnd decides whether there is a reward at all.
struct Order {
    bool rewardBeforeClose, watchToEnd;
    std::vector<std::string> expected;
};
class HouseAdOrder : public ::testing::TestWithParam<Order> {};

TEST_P(HouseAdOrder, HeadlessRewardedAdsFollowTheSettings) {
    engine::HouseAdSettings s = Fast();
    s.rewardBeforeClose = GetParam().rewardBeforeClose;
    s.headlessWatchToEnd = GetParam().watchToEnd;
    engine::HouseAdNetwork net(s);
    auto rec = std::make_shared<Recorder>();
    net.Init("key", rec);
    net.LoadRewarded();
    // The show must wait for init and rewarded:ready, because showing with nothing loaded reports
    // a show failure.
    rec->WaitFor(2);
    net.ShowRewarded("earncoininshop");
    const auto& want = GetParam().expected;
    // Two events come from init and the load, one is rewarded:gone, and the rest are the expected
    // ones. For the first case that is 2 + 1 + 3 = 6, and dropping three leaves impression, reward
    // and close.
    auto got = rec->WaitFor(2 + 1 + want.size());
    EXPECT_EQ(Tail(got, 3), want);
    EXPECT_EQ(got[2], "rewarded:gone");
    EXPECT_FALSE(net.IsRewardedReady()) << "one show per load";
}

INSTANTIATE_TEST_SUITE_P(
    Settings, HouseAdOrder,
    ::testing::Values(Order{true, true, {"impression:rewarded_video:earncoininshop", "reward:earncoininshop", "rewarded:closed"}},
                      Order{false, true, {"impression:rewarded_video:earncoininshop", "rewarded:closed", "reward:earncoininshop"}},
                      Order{true, false, {"impression:rewarded_video:earncoininshop", "rewarded:closed"}}));

TEST(HouseAdNetwork, FirstLoadsFailAsSetThenFill) {
    engine::HouseAdSettings s = Fast();
    s.failFirstInterstitial = 2;
    engine::HouseAdNetwork net(s);
    auto rec = std::make_shared<Recorder>();
    net.Init("key", rec);
    // Three loads against two set failures give failed, failed, ready; with init in front that
    // makes four events.
    for (int i = 0; i < 3; ++i) net.LoadInterstitial();
    EXPECT_EQ(rec->WaitFor(4), (std::vector<std::string>{"init", "inter:failed", "inter:failed", "inter:ready"}));
}

TEST(HouseAdNetwork, NoFillMeansEveryLoadFails) {
    engine::HouseAdSettings s = Fast();
    s.fill.banner = 0;
    engine::HouseAdNetwork net(s);
    auto rec = std::make_shared<Recorder>();
    net.Init("key", rec);
    net.LoadBanner();
    net.LoadBanner();
    EXPECT_EQ(rec->WaitFor(3), (std::vector<std::string>{"init", "banner:failed", "banner:failed"}));
}

TEST(HouseAdNetwork, ShowingWithNothingLoadedReportsAShowFailure) {
    engine::HouseAdNetwork net(Fast());
    auto rec = std::make_shared<Recorder>();
    net.Init("key", rec);
    net.ShowRewarded("x");
    EXPECT_EQ(rec->WaitFor(2), (std::vector<std::string>{"init", "rewarded:showfailed"}));
}

TEST(HouseAdNetwork, LoadLatencyIsHonoured) {
    engine::HouseAdSettings s = Fast();
    s.loadLatencySeconds = 0.15;
    engine::HouseAdNetwork net(s);
    auto rec = std::make_shared<Recorder>();
    net.Init("key", rec);
    rec->WaitFor(1);
    // Timing starts after init has been reported, so the network's start-up does not count towards
    // the latency.
    const auto start = std::chrono::steady_clock::now();
    net.LoadInterstitial();
    rec->WaitFor(2);
    // The bound lies 10 ms under the 150 ms setting to leave room for timer inaccuracy.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(140));
}

// A screen that the test closes by hand.
class ManualPresenter final : public engine::AdPresenter {
public:
    // Kept from Present until the test calls it, which is what ends the ad. The argument says
    // whether the ad was watched to the end.
    std::function<void(bool)> finished;
    engine::AdFormat format{};
    // Starts at a value that is no real length, so a check against 4 proves that Present passed
    // the setting on.
    float watchSeconds = -1;
    bool banner = false;
    void Present(engine::AdFormat f, const std::string&, float w, std::function<void(bool)> done) override {
        format = f;
        watchSeconds = w;
        finished = std::move(done);
    }
    void ShowBanner(bool visible) override { banner = visible; }
};

TEST(HouseAdNetwork, OnScreenARewardNeedsTheAdWatchedToTheEnd) {
    engine::HouseAdSettings s = Fast();
    s.watchSeconds = 4;
    engine::HouseAdNetwork net(s);
    auto presenter = std::make_shared<ManualPresenter>();
    net.SetPresenter(presenter);
    auto rec = std::make_shared<Recorder>();
    net.Init("key", rec);
    net.LoadRewarded();
    rec->WaitFor(2);
    net.ShowRewarded("a");
    // Nothing is waited for here: Present must have run by the time ShowRewarded returns. The
    // assert also stops the test before it would call an empty function.
    ASSERT_TRUE(presenter->finished);
    EXPECT_EQ(presenter->watchSeconds, 4);
    EXPECT_EQ(presenter->format, engine::AdFormat::Rewarded);
    presenter->finished(false);  // closed early
    // The five events are init, ready, gone, impression and closed. Dropping three leaves no
    // reward, although the settings have rewards switched on.
    EXPECT_EQ(Tail(rec->WaitFor(5), 3), (std::vector<std::string>{"impression:rewarded_video:a", "rewarded:closed"}));

    net.LoadRewarded();
    // The sixth event is the second rewarded:ready; the ad shown before was used up, so a new load
    // is needed.
    rec->WaitFor(6);
    net.ShowRewarded("b");
    presenter->finished(true);
    // Events 7 to 10 are gone, impression, reward and closed, so dropping seven leaves the last
    // three.
    EXPECT_EQ(Tail(rec->WaitFor(10), 7), (std::vector<std::string>{"impression:rewarded_video:b", "reward:b", "rewarded:closed"}));
}

TEST(HouseAdNetwork, TheBannerIsDrawnOnlyOnceLoaded) {
    engine::HouseAdNetwork net(Fast());
    auto presenter = std::make_shared<ManualPresenter>();
    net.SetPresenter(presenter);
    auto rec = std::make_shared<Recorder>();
    net.Init("key", rec);
    net.DisplayBanner();
    EXPECT_FALSE(presenter->banner);
    net.LoadBanner();
    // Waits for init and banner:loaded, so that the second display request finds a banner to draw.
    rec->WaitFor(2);
    net.DisplayBanner();
    EXPECT_TRUE(presenter->banner);
    net.HideBanner();
    EXPECT_FALSE(presenter->banner);
}

class AppOpenRecorder final : public engine::FullScreenAdListener {
public:
    std::mutex m;
    std::vector<std::string> events;
    void OnPresented() override { Add("presented"); }
    void OnDismissed() override { Add("dismissed"); }
    void OnFailedToPresent(const std::string&) override { Add("failed"); }
    void OnImpression() override { Add("impression"); }
    void OnPaid(const std::string& c, double) override { Add("paid:" + c); }
    // Polls up to 200 times with 5 ms between, about a second, then returns whatever has come. The
    // lock is let go before each sleep, or Add could not record anything meanwhile.
    std::vector<std::string> Wait(size_t n) {
        for (int i = 0; i < 200; ++i) {
            {
                std::lock_guard lock(m);
                if (events.size() >= n) return events;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::lock_guard lock(m);
        return events;
    }

private:
    void Add(std::string e) {
        std::lock_guard lock(m);
        events.push_back(std::move(e));
    }
};

TEST(HouseAdNetwork, AnAppOpenAdShowsOnceAndReportsItsFullScreenEvents) {
    engine::HouseAdNetwork net(Fast());
    std::shared_ptr<engine::AppOpenAd> ad;
    std::atomic<bool> answered{false};
    net.LoadAppOpen("tier1", [&](std::shared_ptr<engine::AppOpenAd> a, const std::string&) {
        // The ad is stored before the atomic flag is set, so once the loop below sees the flag it
        // can read the pointer without a lock.
        ad = std::move(a);
        answered = true;
    });
    for (int i = 0; i < 200 && !answered; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(ad);
    auto events = std::make_shared<AppOpenRecorder>();
    ad->Show(events);
    EXPECT_EQ(events->Wait(4), (std::vector<std::string>{"presented", "impression", "paid:USD", "dismissed"}));
    ad->Show(events);
    EXPECT_EQ(events->Wait(5).back(), "failed") << "an ad is shown once";
}

TEST(HouseAdNetwork, SettingsComeFromTheFileAndBadFieldsKeepTheirDefaults) {
    // The process id in the name keeps test processes running side by side from sharing the file.
    const auto path = std::filesystem::temp_directory_path() / ("brasswick_ad_settings_" + std::to_string(::getpid()) + ".json");
    {
        // The inner block closes the stream, so the text is fully written before Load reads it.
        std::ofstream out(path);
        out << R"({"loadLatencySeconds": 1.5, "fill": {"rewarded": 0.25, "banner": 7}, "failFirstLoads": {"appOpen": 3},
                  "rewardBeforeClose": false, "watchSeconds": "long", "country": "FR"})";
    }
    std::vector<std::string> errors;
    // The sink refers to the local error list, so the previous sink is put back before that list
    // goes away.
    auto previous = engine::Log::SetSink([&](engine::LogLevel l, std::string_view m) {
        if (l == engine::LogLevel::Error) errors.emplace_back(m);
    });
    const engine::HouseAdSettings s = engine::HouseAdSettings::Load(path.string());
    engine::Log::SetSink(previous);
    std::filesystem::remove(path);
    EXPECT_DOUBLE_EQ(s.loadLatencySeconds, 1.5);
    EXPECT_DOUBLE_EQ(s.fill.rewarded, 0.25);
    EXPECT_DOUBLE_EQ(s.fill.banner, 1.0) << "a chance is at most 1";
    EXPECT_EQ(s.failFirstAppOpen, 3);
    EXPECT_FALSE(s.rewardBeforeClose);
    EXPECT_FLOAT_EQ(s.watchSeconds, 5.0f);
    EXPECT_EQ(s.country, "FR");
    // Just the text given for watchSeconds is logged as an error. The banner chance of 7 is cut to
    // 1 without one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("watchSeconds"), std::string::npos);
    EXPECT_DOUBLE_EQ(engine::HouseAdSettings::Load("/nonexistent/ad_network.json").loadLatencySeconds, 0.3);
}

}  // namespace
