/*
 * Checks that a request for a rewarded video gets at most one answer, on the main thread, in
 * whatever order the SDK reports reward and close. The fixture asks through the ads controller,
 * plays the SDK by calling the listener from another thread, and runs frames to deliver those
 * events. A close without a reward is held open for a short time before it counts as a refusal. A
 * request whose owner is destroyed gets no answer.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "services/ad_placements.h"
#include "services/ironsource_ads_controller.h"
#include "services_fixture.h"

using namespace Brasswick;
using services_testing::FromSdkThread;
using services_testing::ServicesTest;

namespace {

class RewardedTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        c = MakeController();
        Frame();
        mainThread = std::this_thread::get_id();
    }
    // Asks for a video; the answers land in `answers`.
    void Ask(engine::Object* owner = nullptr, const char* where = AdPlacement::watchadsendlevel) {
        // Makes the scripted network report a ready video; otherwise the request would be answered
        // false at once.
        ads->rewardedReady = true;
        c->ShowRewardedVideo(
            [this](bool ok) {
                answers.push_back(ok);
                // One answer on another thread turns this false for good. It starts as true, so it
                // means something only together with a check that an answer came.
                answeredOnMain = answeredOnMain && std::this_thread::get_id() == mainThread;
            },
            nullptr, where, owner);
    }
    AdsController* c = nullptr;
    std::vector<bool> answers;
    bool answeredOnMain = true;
    std::thread::id mainThread;
};

TEST_F(RewardedTest, TheRewardGrantsOnTheMainThreadAtTheNextFrame) {
    Ask();
    FromSdkThread([&] {
        ads->listener->OnRewarded(AdPlacement::watchadsendlevel);
        ads->listener->OnRewardedClosed();
    });
    EXPECT_TRUE(answers.empty()) << "nothing runs on the SDK's thread";
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(answeredOnMain);
    Wait(2);
    EXPECT_EQ(answers, std::vector<bool>{true}) << "exactly one answer";
}

TEST_F(RewardedTest, ACloseReportedBeforeTheRewardStillGrants) {
    Ask();
    FromSdkThread([&] {
        // Both events are waiting when the next frame runs, with the close first. Answering false
        // right at the close would lose the reward.
        ads->listener->OnRewardedClosed();
        ads->listener->OnRewarded(AdPlacement::watchadsendlevel);
    });
    Frame();
    Wait(2);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RewardedTest, ARewardArrivingShortlyAfterTheCloseStillGrants) {
    Ask();
    FromSdkThread([&] { ads->listener->OnRewardedClosed(); });
    Frame();
    // Half a second after the close the request is still open; the next test shows that it has
    // been answered false by 1.2 s.
    Wait(0.5);
    EXPECT_TRUE(answers.empty());
    FromSdkThread([&] { ads->listener->OnRewarded(AdPlacement::watchadsendlevel); });
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RewardedTest, AVideoClosedEarlyAnswersFalse) {
    Ask();
    FromSdkThread([&] { ads->listener->OnRewardedClosed(); });
    Frame();
    EXPECT_EQ(ads->Count("load:rewarded"), 1) << "the next video is loaded at the close";
    Wait(1.2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // A reward reported long after belongs to no request.
    FromSdkThread([&] { ads->listener->OnRewarded(AdPlacement::watchadsendlevel); });
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

TEST_F(RewardedTest, NoVideoReadyAnswersFalseAtOnce) {
    // Calls the controller directly, because Ask would mark a video as ready.
    c->ShowRewardedVideo([this](bool ok) { answers.push_back(ok); }, nullptr, AdPlacement::rerollquest);
    EXPECT_EQ(answers, std::vector<bool>{false});
    // Searching from position 0 matches just a call that begins with "show:", so npos means the
    // last call was something else.
    EXPECT_EQ(ads->calls.back().rfind("show:", 0), std::string::npos) << "nothing was shown";
}

TEST_F(RewardedTest, ASecondRequestWhileOneIsPendingAnswersTheFirstFalse) {
    Ask(nullptr, AdPlacement::rerollquest);
    Ask(nullptr, AdPlacement::claimdailychest);
    // The first request is answered by the arrival of the second, before any frame runs.
    EXPECT_EQ(answers, std::vector<bool>{false}) << "the first is not lost";
    FromSdkThread([&] { ads->listener->OnRewarded(AdPlacement::claimdailychest); });
    Frame();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(c->admob().strWhere, "claimdailychest");
}

TEST_F(RewardedTest, AnAnswerForADestroyedScreenIsDropped) {
    engine::GameObject* screen = engine::GameObject::Create("PanelShop");
    Ask(screen);
    engine::Destroy(screen);
    // This frame completes the destruction of the screen before the reward is reported.
    Frame();
    FromSdkThread([&] { ads->listener->OnRewarded(AdPlacement::watchadsendlevel); });
    Frame();
    EXPECT_TRUE(answers.empty());
    // The request is cleared even though its callback never ran, which leaves the controller free
    // for the next one.
    EXPECT_FALSE(c->admob().HasPendingReward());
    // The facade goes on working for the next screen.
    engine::GameObject* next = engine::GameObject::Create("PanelShop");
    Ask(next);
    FromSdkThread([&] { ads->listener->OnRewarded(AdPlacement::watchadsendlevel); });
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RewardedTest, AShowFailureAnswersFalse) {
    Ask();
    FromSdkThread([&] { ads->listener->OnRewardedShowFailed("expired"); });
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(ads->Count("load:rewarded"), 1);
}

TEST_F(RewardedTest, ASceneChangeDoesNotLoseTheReward) {
    Ask();
    FromSdkThread([&] { ads->listener->OnRewarded(AdPlacement::watchadsendlevel); });
    ManagerGame::Clear();  // as before a scene load: the frame queue is emptied
    Frame();
    EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RewardedTest, AnSdkEventAfterTheFacadeIsGoneTouchesNothing) {
    // The test keeps its own pointer to the listener, because an SDK may still report after the
    // facade has been destroyed.
    auto listener = ads->listener;
    engine::Destroy(c->gameObject());
    Frame();
    FromSdkThread([&] {
        listener->OnRewarded(AdPlacement::watchadsendlevel);
        listener->OnInterstitialClosed();
    });
    Frame();
    // With the facade gone, the reported close must not lead to loading another interstitial.
    EXPECT_EQ(ads->Count("load:interstitial"), 0);
    EXPECT_EQ(AdsController::instance(), nullptr);
}

}  // namespace
