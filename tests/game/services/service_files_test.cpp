/*
 * Checks the file-backed services directly, without the game layer: the JSON-lines analytics sink,
 * the remote configuration source, the ad network settings and the reading of text values. Each
 * fixture test gets its own folder and a fixed clock, so time stamps can be compared as exact
 * text. The asynchronous calls answer through callbacks, which the tests turn into futures with a
 * two-second limit, so a lost answer fails instead of hanging. The last tests put a directory, a
 * FIFO or a very large file where a small regular one belongs.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "engine/platform/analytics_sink.h"
#include "engine/platform/house_ad_network.h"
#include "engine/platform/remote_config_source.h"

namespace {

class ServiceFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();  // the injected clock is the engine's
        dir = std::filesystem::temp_directory_path() /
              ("brasswick_files_" + std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        clock = std::make_shared<engine::FixedClock>(1798008000, 60);  // 2026-12-23 06:40:00 UTC
        engine::Clock::SetLocalClock(clock);
    }
    void TearDown() override {
        // The clock is taken out while the engine that holds it still exists; the folder goes
        // last.
        engine::Clock::SetLocalClock(nullptr);
        engine_.reset();
        std::filesystem::remove_all(dir);
    }
    std::unique_ptr<engine::Engine> engine_;
    // Parses the file afresh on each call. The ordered JSON type keeps keys as written, which lets
    // a test compare parameter order through dump(). A malformed line throws and so fails the
    // test, and an absent file gives an empty list.
    std::vector<nlohmann::ordered_json> Lines(const std::string& file) const {
        std::vector<nlohmann::ordered_json> out;
        std::ifstream in(dir / file);
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
    std::filesystem::path dir;
    std::shared_ptr<engine::FixedClock> clock;
};

TEST_F(ServiceFilesTest, AnalyticsAppendsOneStampedJsonLinePerEventAndProperty) {
    auto sink = engine::MakeJsonLinesAnalyticsSink((dir / "analytics.jsonl").string());
    sink->LogEvent("interstitial_show", {{"level", std::string("7")}, {"placement", std::string("endlevelnoads")}, {"level_str", std::string("level_7")}});
    // Moves the fixed clock from 06:40:00 to 06:40:05, so the next record shows that the stamp is
    // taken per call and not once when the sink is made.
    clock->Advance(5);
    sink->SetUserProperty("days_playing", "3");
    sink->LogEvent("ad_Impression_ironsource", {{"value", 0.5}});
    // Read while the sink is still alive, so each record must already be in the file when its call
    // returns.
    const auto lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["time"], "2026-12-23T06:40:00Z");
    EXPECT_EQ(lines[0]["unix"], 1798008000);
    EXPECT_EQ(lines[0]["event"], "interstitial_show");
    EXPECT_EQ(lines[0]["params"].dump(), R"({"level":"7","placement":"endlevelnoads","level_str":"level_7"})") << "in order";
    EXPECT_EQ(lines[1]["time"], "2026-12-23T06:40:05Z");
    EXPECT_EQ(lines[1]["user_property"], "days_playing");
    EXPECT_EQ(lines[1]["value"], "3");
    // A double stays a JSON number, while the property value above stays the string it was given
    // as.
    EXPECT_TRUE(lines[2]["params"]["value"].is_number());
    // A second sink on the same file appends.
    engine::MakeJsonLinesAnalyticsSink((dir / "analytics.jsonl").string())->SetUserProperty("level_reach", "1");
    EXPECT_EQ(Lines("analytics.jsonl").size(), 4u);
}

TEST_F(ServiceFilesTest, TheDependencyCheckAnswersLaterOnAnotherThread) {
    struct Case {
        std::filesystem::path file;
        engine::DependencyStatus expected;
    };
    // In the first case the file does not exist yet but its folder does, which is enough to be
    // Available. In the second the folder itself is missing.
    for (const Case& c : {Case{dir / "analytics.jsonl", engine::DependencyStatus::Available},
                          Case{dir / "missing_folder" / "analytics.jsonl", engine::DependencyStatus::UnavailablePermission}}) {
        auto sink = engine::MakeJsonLinesAnalyticsSink(c.file.string());
        std::promise<std::pair<engine::DependencyStatus, std::thread::id>> answer;
        auto got = answer.get_future();
        sink->CheckDependencies([&](engine::DependencyStatus s) { answer.set_value({s, std::this_thread::get_id()}); });
        ASSERT_EQ(got.wait_for(std::chrono::seconds(2)), std::future_status::ready);
        const auto [status, thread] = got.get();
        EXPECT_EQ(status, c.expected) << c.file;
        // Different thread ids rule out a callback run inline by CheckDependencies.
        EXPECT_NE(thread, std::this_thread::get_id());
    }
}

class RemoteFileTest : public ServiceFilesTest {
protected:
    // Makes a callback-style call synchronous: it passes in a function that fulfils the promise,
    // then waits for it. That function may run only once, since a second set_value throws. A
    // timeout marks the test failed but returns from this helper alone, not from the test body.
    void Await(const std::function<void(std::function<void()>)>& call) {
        std::promise<void> done;
        call([&] { done.set_value(); });
        ASSERT_EQ(done.get_future().wait_for(std::chrono::seconds(2)), std::future_status::ready);
    }
    std::shared_ptr<engine::RemoteConfigSource> source;
    // Waits until the defaults are stored, so a test can read or fetch straight afterwards.
    // Calling it again replaces the source with a fresh one whose status starts over.
    void Make() {
        source = engine::MakeFileRemoteConfigSource((dir / "remote_config.json").string());
        Await([&](auto d) { source->SetDefaults({{"a", "1"}, {"b", "true"}}, d); });
    }
};

TEST_F(RemoteFileTest, WithoutTheFileTheFetchFailsAndDefaultsAnswer) {
    Make();
    EXPECT_EQ(source->LastFetchStatus(), engine::FetchStatus::Pending);
    Await([&](auto d) { source->Fetch(0, d); });
    EXPECT_EQ(source->LastFetchStatus(), engine::FetchStatus::Failure);
    EXPECT_NE(source->LastFailureReason().find("remote_config.json"), std::string::npos);
    EXPECT_EQ(source->GetValue("a").AsLong(), 1);
    EXPECT_EQ(source->GetValue("a").source, engine::RemoteValueSource::Default);
    // A key found neither in the defaults nor in a fetch still gives a value, marked Static so
    // that callers can tell it from a Default.
    EXPECT_EQ(source->GetValue("zzz").source, engine::RemoteValueSource::Static);
}

TEST_F(RemoteFileTest, FetchedValuesCountOnlyOnceActivated) {
    std::ofstream(dir / "remote_config.json") << R"({"a": 7.5, "b": false, "c": "12"})";
    Make();
    Await([&](auto d) { source->Fetch(0, d); });
    EXPECT_EQ(source->LastFetchStatus(), engine::FetchStatus::Success);
    EXPECT_EQ(source->GetValue("a").AsDouble(), 1.0) << "not yet activated";
    bool changed = false;
    Await([&](auto d) {
        // The flag is stored before d() releases the waiting test, so reading it after Await is
        // ordered behind the write.
        source->Activate([&changed, d](bool c) {
            changed = c;
            d();
        });
    });
    EXPECT_TRUE(changed);
    EXPECT_EQ(source->GetValue("a").AsDouble(), 7.5);
    // Served as 7.5, the whole-number reading drops the fraction and gives 7.
    EXPECT_EQ(source->GetValue("a").AsLong(), 7);
    EXPECT_EQ(source->GetValue("b").AsBool(), false);
    // Served as the string "12" and still read as a number; it has no default, so the value can
    // only come from the file.
    EXPECT_EQ(source->GetValue("c").AsLong(), 12);
    EXPECT_EQ(source->GetValue("c").source, engine::RemoteValueSource::Remote);
}

TEST_F(RemoteFileTest, AFileThatIsNotAnObjectIsAFailedFetch) {
    std::ofstream(dir / "remote_config.json") << "[1, 2";
    Make();
    Await([&](auto d) { source->Fetch(0, d); });
    EXPECT_EQ(source->LastFetchStatus(), engine::FetchStatus::Failure);
}

TEST(RemoteValue, ReadsTextAsItsKinds) {
    struct Case {
        const char* text;
        std::optional<long long> asLong;
        std::optional<double> asDouble;
        std::optional<bool> asBool;
    };
    // Each kind is read independently, and an empty optional means the text does not fit. "1" is
    // both a number and true, but "29" is no bool; "0.5" gives 0 as a long, while "true" is no
    // number at all.
    for (const Case& c : {Case{"29", 29, 29.0, std::nullopt}, Case{"-5", -5, -5.0, std::nullopt}, Case{"1", 1, 1.0, true},
                          Case{"true", std::nullopt, std::nullopt, true}, Case{"0.5", 0, 0.5, std::nullopt},
                          Case{"abc", std::nullopt, std::nullopt, std::nullopt}}) {
        const engine::RemoteValue v{c.text, engine::RemoteValueSource::Remote};
        EXPECT_EQ(v.AsLong(), c.asLong) << c.text;
        EXPECT_EQ(v.AsDouble(), c.asDouble) << c.text;
        EXPECT_EQ(v.AsBool(), c.asBool) << c.text;
    }
}

}  // namespace

namespace {

// Something at a side file's path that is not a small regular file: defaults, a log line at most,
// and never a hang or an exception.
enum class Odd { Directory, Fifo, Huge };
// Creates the object at p, which must be free: mkfifo fails on an existing path. The FIFO has no
// process at its other end, so a plain blocking open would wait forever.
void PlaceOdd(const std::filesystem::path& p, Odd odd) {
    switch (odd) {
        case Odd::Directory: std::filesystem::create_directories(p); break;
        case Odd::Fifo: ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); break;
        case Odd::Huge: {
            std::ofstream out(p, std::ios::binary);
            // 2u << 20 is 2,097,152 bytes of padding inside otherwise valid JSON, so size is the
            // only ground for refusing it. The country and "a" entries would show up in the
            // results if the file were read after all.
            out << R"({"country":"HU","a":"9","pad":")" << std::string(2u << 20, 'x') << "\"}";
            break;
        }
    }
}
const Odd kOdd[] = {Odd::Directory, Odd::Fifo, Odd::Huge};

TEST_F(RemoteFileTest, ASideFileThatIsADirectoryAFifoOrHugeFailsTheFetchWithTheDefaults) {
    for (Odd odd : kOdd) {
        SCOPED_TRACE(static_cast<int>(odd));
        std::filesystem::remove_all(dir / "remote_config.json");
        PlaceOdd(dir / "remote_config.json", odd);
        Make();
        Await([&](auto d) { source->Fetch(0, d); });
        EXPECT_EQ(source->LastFetchStatus(), engine::FetchStatus::Failure);
        EXPECT_NE(source->LastFailureReason().find("remote_config.json"), std::string::npos);
        // The default 1, not the 9 held in the huge file.
        EXPECT_EQ(source->GetValue("a").AsLong(), 1);
        source.reset();  // joins the worker: nothing is left blocked on the file
    }
}

TEST_F(ServiceFilesTest, AdNetworkSettingsThatAreADirectoryAFifoOrHugeGiveTheDefaults) {
    for (Odd odd : kOdd) {
        SCOPED_TRACE(static_cast<int>(odd));
        std::filesystem::remove_all(dir / "ad_network.json");
        PlaceOdd(dir / "ad_network.json", odd);
        const engine::HouseAdSettings s = engine::HouseAdSettings::Load((dir / "ad_network.json").string());
        // Compared with freshly built settings instead of a literal, so the test keeps up if the
        // default country changes.
        EXPECT_EQ(s.country, engine::HouseAdSettings{}.country);
    }
}

TEST_F(ServiceFilesTest, AnalyticsBesideAFifoOrADirectoryWritesNothingAndDoesNotBlock) {
    // Only the two kinds that are not regular files are tried. Nothing reads from the FIFO, so a
    // blocking open for writing would stall LogEvent and the test with it.
    for (Odd odd : {Odd::Directory, Odd::Fifo}) {
        std::filesystem::remove_all(dir / "analytics.jsonl");
        PlaceOdd(dir / "analytics.jsonl", odd);
        auto sink = engine::MakeJsonLinesAnalyticsSink((dir / "analytics.jsonl").string());
        sink->LogEvent("level_start", {});
        std::promise<engine::DependencyStatus> answer;
        sink->CheckDependencies([&](engine::DependencyStatus s) { answer.set_value(s); });
        auto got = answer.get_future();
        ASSERT_EQ(got.wait_for(std::chrono::seconds(2)), std::future_status::ready);
        EXPECT_NE(got.get(), engine::DependencyStatus::Available);
    }
}

}  // namespace
