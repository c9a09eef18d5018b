/*
 * Drives remote configuration from a JSON file on disk into the ad pacing and ConfigSDK values,
 * then checks which number each one holds. A test that serves values writes the file first, then
 * starts Firebase, then steps frames, because the source answers on other threads and its results
 * reach the game through frames. Three sets of numbers are in play: initial values, in-app
 * defaults and served values. The waits for a served file look for a number found only in the
 * served set, so reaching it shows the fetch was applied.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <fstream>

#include "services/config_sdk.h"
#include "services/firebase_manager.h"
#include "services/firebase_remote_config.h"
#include "services_fixture.h"

using namespace Brasswick;
using services_testing::ServicesTest;

namespace {

class RemoteConfigTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // The process id and test name keep parallel runs apart. The source is pointed at a path
        // where nothing exists yet, so a test that never calls Serve sees a failed fetch.
        dir = std::filesystem::temp_directory_path() / ("brasswick_rc_" + std::to_string(::getpid()) + "_" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Services::Current().remoteConfig = engine::MakeFileRemoteConfigSource((dir / "remote_config.json").string());
    }
    void TearDown() override {
        ServicesTest::TearDown();
        std::filesystem::remove_all(dir);
    }
    // The temporary stream closes at the end of the statement, so the whole file is on disk before
    // the caller starts the fetch.
    void Serve(const std::string& json) { std::ofstream(dir / "remote_config.json") << json; }
    // Starts analytics and remote configuration, then runs frames while the service threads answer.
    void StartAndSettle(const std::function<bool()>& until) {
        FirebaseManager::instance().InitializeFirebase();
        // Up to 1500 turns of at least 2 ms, so about three seconds before giving up. Running out
        // is not reported here, which is why callers check the awaited value again afterwards.
        for (int i = 0; i < 1500 && !until(); ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        for (int i = 0; i < 3; ++i) Frame();
    }
    std::filesystem::path dir;
};

TEST_F(RemoteConfigTest, WithNoNetworkThePacingKeepsItsInitialValues) {
    StartAndSettle([] {
        return FirebaseRemoteConfig::Instance().isFirebaseInitialized &&
               Services::Current().remoteConfig->LastFetchStatus() == engine::FetchStatus::Failure;
    });
    ASSERT_TRUE(FirebaseRemoteConfig::Instance().isFirebaseInitialized);
    EXPECT_EQ(Services::Current().remoteConfig->LastFetchStatus(), engine::FetchStatus::Failure);
    // The initial values, not the in-app defaults (10, 1, 1).
    EXPECT_DOUBLE_EQ(AdsController::pacing().TIME_SHOWREWARD_NOT_SHOWINTERTITIAL, 10.0);
    // The line that tells the two sets apart: 5 is the initial value and 1 the default, while the
    // values checked on either side are the same in both sets.
    EXPECT_DOUBLE_EQ(AdsController::pacing().TIME_DELAY_INTER_BY_REWARD_VIDEO, 5.0);
    EXPECT_DOUBLE_EQ(AdsController::pacing().TIME_AOA_SHOWINTERTITIAL, 1.0);
    EXPECT_FLOAT_EQ(ConfigSDK::instance().TIME_INTER_AUTO_INGAME, 29.0f);
}

TEST_F(RemoteConfigTest, AFetchWithoutAKeyAppliesThatKeysDefault) {
    Serve(R"({"cf_inter_time_delay_inter": 20, "cf_enable_inter_back_popup": true, "cf_level_show_rate": 4})");
    // 20 is neither the initial value nor the default, both 10, so the wait cannot end before the
    // fetch is applied.
    StartAndSettle([] { return AdsController::pacing().TIME_SHOWREWARD_NOT_SHOWINTERTITIAL == 20.0; });
    EXPECT_DOUBLE_EQ(AdsController::pacing().TIME_SHOWREWARD_NOT_SHOWINTERTITIAL, 20.0);
    EXPECT_TRUE(ConfigSDK::instance().ENABLE_INTER_BACK_POPUP);
    EXPECT_EQ(AdsController::pacing().VALUE_CONFIG_LEVEL_SHOW_RATE, 4);
    // Not served: the in-app defaults.
    EXPECT_DOUBLE_EQ(AdsController::pacing().TIME_DELAY_INTER_BY_REWARD_VIDEO, 1.0);
    EXPECT_DOUBLE_EQ(AdsController::pacing().TIME_AOA_SHOWINTERTITIAL, 1.0);
    EXPECT_EQ(AdsController::pacing().VALUE_CONFIG_INTER_LEVEL_SHOW, 0);
    EXPECT_TRUE(AdsController::pacing().AOA_FIRST_OPEN_ACTIVE);
}

struct AutoTime {
    const char* served;
    float expected;
};
// RemoteConfigTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class AutoInterstitialTimeTest : public RemoteConfigTest, public ::testing::WithParamInterface<AutoTime> {};

TEST_P(AutoInterstitialTimeTest, NonPositiveBecomes29) {
    // The parameter is pasted in as raw JSON, so -5 arrives as a number and not a string. The 2
    // served beside it is the marker to wait for: the expected 29 is also the initial value and
    // could not show that anything was applied.
    Serve(std::string(R"({"cf_reward_video_time_delay_inter": 2, "cf_inter_time_auto_ingame": )") + GetParam().served + "}");
    StartAndSettle([] { return AdsController::pacing().TIME_DELAY_INTER_BY_REWARD_VIDEO == 2.0; });
    ASSERT_DOUBLE_EQ(AdsController::pacing().TIME_DELAY_INTER_BY_REWARD_VIDEO, 2.0) << "the fetch was applied";
    EXPECT_FLOAT_EQ(ConfigSDK::instance().TIME_INTER_AUTO_INGAME, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Values, AutoInterstitialTimeTest,
                         ::testing::Values(AutoTime{"-5", 29.0f}, AutoTime{"0", 29.0f}, AutoTime{"45", 45.0f}, AutoTime{"12.5", 12.5f}));

TEST_F(RemoteConfigTest, AValueOfTheWrongKindFallsBackToItsDefaultWithALogLine) {
    Serve(R"({"cf_reward_video_time_delay_inter": "soon", "cf_enable_aoa_first_open_active": "maybe", "cf_aoa_time_delay_inter": 3})");
    StartAndSettle([] { return AdsController::pacing().TIME_AOA_SHOWINTERTITIAL == 3.0; });
    ASSERT_DOUBLE_EQ(AdsController::pacing().TIME_AOA_SHOWINTERTITIAL, 3.0);
    // The default 1 and not the initial 5, so a bad value is replaced by its default rather than
    // skipped.
    EXPECT_DOUBLE_EQ(AdsController::pacing().TIME_DELAY_INTER_BY_REWARD_VIDEO, 1.0);
    EXPECT_TRUE(AdsController::pacing().AOA_FIRST_OPEN_ACTIVE);
    EXPECT_TRUE(LoggedError("cf_reward_video_time_delay_inter"));
    EXPECT_TRUE(LoggedError("cf_enable_aoa_first_open_active"));
}

TEST_F(RemoteConfigTest, FetchAnswersReachTheGameOnlyThroughTheFrame) {
    Serve(R"({"cf_inter_time_delay_inter": 30})");
    FirebaseManager::instance().InitializeFirebase();
    // The service threads answer, but nothing changes until frames run.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(FirebaseRemoteConfig::Instance().isFirebaseInitialized);
    EXPECT_DOUBLE_EQ(AdsController::pacing().TIME_SHOWREWARD_NOT_SHOWINTERTITIAL, 10.0);
    for (int i = 0; i < 200 && AdsController::pacing().TIME_SHOWREWARD_NOT_SHOWINTERTITIAL != 30.0; ++i) {
        Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_DOUBLE_EQ(AdsController::pacing().TIME_SHOWREWARD_NOT_SHOWINTERTITIAL, 30.0);
}

}  // namespace
