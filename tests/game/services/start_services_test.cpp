/*
 * Runs the program's service start against a temporary data folder and follows the ad layer
 * through frames to the analytics file it leaves there. A test writes the ad network settings,
 * calls Start, then steps frames of game time with short real sleeps between them, since the
 * service threads need wall time while the ad timings count game time. One test covers loads that
 * never fill, the other a rewarded video followed by an interstitial.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "ad_layer_fixture.h"
#include "services/ad_placements.h"
#include "services/config_sdk.h"
#include "services/first_ad_load.h"
#include "services/start_services.h"

using namespace Brasswick;

namespace {

// The program's start with our own stand-ins in a data folder, headless.
class StartServicesTest : public services_testing::AdLayerTest {
protected:
    void SetUp() override {
        AdLayerTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("brasswick_start_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        prefs->SetInt("showGDPR", 1);  // a later start: no question
    }
    void TearDown() override {
        // The services are stopped first, while the base fixture and the folder they work in are
        // still there.
        StopServices();
        AdLayerTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    void Settings(const std::string& json) { std::ofstream(dir / "ad_network.json") << json; }
    // Settings has to be called before this if the ad network is to start with them.
    void Start() { StartServices({dir.string(), true}); }
    // Frames with a moment for the service threads between them.
    void Run(double seconds) {
        // Adding 0.05 over and over gathers rounding error; the small tolerance keeps that from
        // causing an extra frame. Run(0.6) is meant to be 12 frames.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) {
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            Frame(0.05);
        }
    }
    // Frames until `done` holds, with room for the service threads however busy the machine is.
    template <class Done>
    bool RunUntil(Done done, int maxFrames = 2000) {
        // The limit of 2000 frames is 100 seconds of game time and at least two seconds of real
        // time. The condition is tested once more on return, so success on the very last frame
        // still counts.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frame(0.05);
        }
        return done();
    }
    bool Logged(const std::string& event) const {
        // Reads the whole file again on each call, so it can be polled while records are still
        // being added. Property lines have no "event" key and fall back to the empty string, which
        // matches none of the names asked for.
        for (const auto& line : Analytics())
            if (line.value("event", "") == event) return true;
        return false;
    }
    bool LoggedProperty(const std::string& name) const {
        for (const auto& line : Analytics())
            if (line.value("user_property", "") == name) return true;
        return false;
    }
    std::vector<nlohmann::json> Analytics() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(dir / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::filesystem::path dir;
};

TEST_F(StartServicesTest, WithNoFillTheFirstLoadsFinishJustAfterSevenSeconds) {
    Settings(R"({"loadLatencySeconds": 0, "fill": {"rewarded": 0, "interstitial": 0, "banner": 0, "appOpen": 0}})");
    Start();
    EXPECT_FALSE(FirstAdLoadSource::Current().Finished());
    // 136 frames that stop short of the seven-second mark; the next 0.6 seconds carry the run past
    // it, to 7.4.
    Run(6.8);
    EXPECT_FALSE(FirstAdLoadSource::Current().Finished()) << "failing app-open tiers start no full-screen load";
    Run(0.6);
    // Real time for the service threads, hardly any game time.
    for (int i = 0; i < 400 && !FirstAdLoadSource::Current().Finished(); ++i) {
        // At most 400 turns of 0.001 add 0.4 seconds, so the frames stepped here total no more
        // than 7.8, below the 8.5 checked at the end.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Frame(0.001);
    }
    EXPECT_TRUE(FirstAdLoadSource::Current().Finished());
    EXPECT_LT(engine::Clock::MonotonicSeconds(), 8.5);
}

TEST_F(StartServicesTest, AHeadlessRunWithAdsWritesTheirEventsToAnalytics) {
    Settings(R"({"loadLatencySeconds": 0, "headlessShowSeconds": 0})");
    Start();
    AdsController* ads = AdsController::instance();
    ASSERT_NE(ads, nullptr);
    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedVideoAvailable(""); }));
    // Set before either ad is shown, because the level goes into their events as "4" and
    // "level_4".
    ConfigSDK::instance().currLevel = 4;
    std::vector<bool> answers;
    ads->ShowRewardedVideo([&](bool ok) { answers.push_back(ok); }, nullptr, AdPlacement::watchadsendlevel);
    RunUntil([&] { return !answers.empty(); });
    // Comparing the whole list also catches a callback that has answered twice by now, not just a
    // wrong answer.
    EXPECT_EQ(answers, std::vector<bool>{true});
    Run(5.5);  // the rewarded video's gap
    ASSERT_TRUE(RunUntil([&] { return ads->IsInterAdAvailableNotTime(""); }));
    ads->ShowInterAd(nullptr, AdPlacement::endlevelnoads, false);
    // Analytics answers on its own thread: wait for everything checked below, not just the last.
    ASSERT_TRUE(RunUntil([&] {
        for (const char* name : {"rv_show", "rewarded_video_show", "interstitial_show", "ad_Impression_ironsource"})
            if (!Logged(name)) return false;
        return LoggedProperty("days_playing") && LoggedProperty("level_reach");
    }));

    // Events and user properties share one map keyed by name, and a later line replaces an earlier
    // one, so the checks below see the last record of each name.
    std::map<std::string, nlohmann::json> last;
    for (const auto& line : Analytics()) {
        ASSERT_TRUE(line.contains("time"));
        last[line.contains("event") ? line["event"].get<std::string>() : line["user_property"].get<std::string>()] = line;
    }
    for (const char* name : {"rv_show", "rewarded_video_show"})
        EXPECT_EQ(last[name]["params"], (nlohmann::json{{"level", "4"}, {"placement", "watchadsendlevel"}, {"level_str", "level_4"}}))
            << name;
    EXPECT_EQ(last["interstitial_show"]["params"], (nlohmann::json{{"level", "4"}, {"placement", "endlevelnoads"}, {"level_str", "level_4"}}));
    const auto& imp = last["ad_Impression_ironsource"]["params"];
    EXPECT_EQ(imp["ad_platform"], "iron_source");
    EXPECT_EQ(imp["ad_source"], "house");
    EXPECT_EQ(imp["currency"], "USD");
    EXPECT_TRUE(imp["value"].is_number());
    for (const char* key : {"ad_unit_name", "placement", "country_code", "ad_format"}) EXPECT_TRUE(imp.contains(key)) << key;
    EXPECT_EQ(last["days_playing"]["value"], "1");
    // Still "1" although currLevel was set to 4 above: in this run the property does not follow
    // that assignment.
    EXPECT_EQ(last["level_reach"]["value"], "1");
}

}  // namespace
