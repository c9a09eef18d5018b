// Claiming the results: the watch-ad claim pays the multiplied prize and flies it to the counter,
// the decline pays the base prize with an interstitial; both save at once, move the tutorial on
// and go home by reloading "Gameplay".
#include <gtest/gtest.h>

#include "results_fixture.h"

using namespace Brasswick;
using results_test::ResultsTest;

namespace {

// Presses the claims of a results panel and checks the player's record, the saved copy, the events
// and the reload that follows. SetUp() gives known balances of 100 gold and 7 diamonds but leaves
// the panel without a result, so each test calls Init() or BrInit() before it claims. `handle`
// becomes empty when the panel is destroyed, which lets a test ask about it after the scene has
// gone. Video claims need AnswerVideo() and then a frame before the payment is checked.
class PanelClaimTest : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        MakeAds();
        panel = MakePanel();
        ASSERT_NE(panel, nullptr);
        handle = panel;
        data().userLevel = 2;
        data().userGold = 100;
        data().userDiamond = 7;
    }
    // Holds the needle still in the x5 zone, so that the multiplier is known when the video ends.
    void HoldNeedleAtMiddle() {
        SetNeedle(*panel, 0.0f);
        // Stops the sweep while the arrow can still be reached; this has to come before the handle
        // is emptied on the next line.
        engine::Tween::KillTweensOf(engine::Handle<engine::Object>(panel->imgArrow.Get()));
        panel->imgArrow = engine::Handle<engine::GameObject>();
        // Written by hand for the x5 zone, so call this after Init() or BrInit() has set the base
        // prize: 360 becomes 1800.
        panel->finalReward = panel->firstReward * 5;
    }
    // Asks for both signs, the scene's name and the panel's destruction, so the name alone does
    // not count as going home.
    bool WentHome() const { return engine::SceneManager::ActiveSceneName() == "Gameplay" && !handle; }

    ProgressPanel* panel = nullptr;
    engine::Handle<ProgressPanel> handle;
};

TEST_F(PanelClaimTest, TheDeclinePaysTheBasePrizeSavesAndShowsAnInterstitial) {
    auto& coins = Listen(EventCMD::EVENT_EARN_COIN);
    panel->Init(true, 1.0f, false);
    Frame();
    Tap(*panel->btnNoThank->gameObject());
    // The 100 from SetUp() plus the base prize of 360.
    EXPECT_EQ(data().userGold, 460);
    EXPECT_EQ(coins, std::vector<int>{360});
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->userGold, 460) << "saved at once";
    EXPECT_EQ(ads->Count("show:interstitial:endlevelnoads"), 1);
    EXPECT_TRUE(WentHome());
}

TEST_F(PanelClaimTest, GoingHomeClearsTheBusBeforeTheReload) {
    panel->Init(true, 1.0f, false);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, nullptr, [](const EventPayload&) {});
    panel->NoThank_OnClick(true);
    // Checked before any frame has run, so the bus must be emptied within the press itself and not
    // by the reload that follows.
    EXPECT_EQ(ManagerEvent::CountFor(EventCMD::EVENT_GAME_START), 0u);
    Frame();
    EXPECT_TRUE(WentHome());
}

TEST_F(PanelClaimTest, TheDeclineWithoutAnInterstitialShowsNone) {
    panel->Init(true, 1.0f, false);
    // The argument decides only whether the interstitial is shown; the prize is paid in full
    // either way.
    panel->NoThank_OnClick(false);
    EXPECT_EQ(ads->Count("show:interstitial:endlevelnoads"), 0);
    EXPECT_EQ(data().userGold, 460);
}

TEST_F(PanelClaimTest, AWatchedVideoPaysTheMultipliedPrizeAndTheCoinsFlyToTheCounter) {
    auto& coins = Listen(EventCMD::EVENT_EARN_COIN);
    panel->Init(true, 1.0f, false);
    Frame();
    Tap(*panel->btnWatchAds->gameObject());
    EXPECT_EQ(ads->Count("show:rewarded:watchadsendlevel"), 1);
    // Held between the press and the answer, because the prize is taken from the needle when the
    // video ends.
    HoldNeedleAtMiddle();
    AnswerVideo(true);
    Frame();
    EXPECT_EQ(data().userGold, 100 + 1800);
    EXPECT_EQ(coins, std::vector<int>{1800});
    ASSERT_TRUE(Stored());
    EXPECT_EQ(Stored()->userGold, 1900) << "saved before the coins fly";
    EXPECT_TRUE(panel->btnWatchAds->Disable());
    EXPECT_TRUE(panel->btnNoThank->Disable());

    Seconds(1.0);
    EXPECT_FALSE(WentHome()) << "the coins are still flying";
    Seconds(4.0);
    // The number of coins is random within the panel's limits, so the checks below work from the
    // number that landed.
    const int n = static_cast<int>(counters.added.size());
    EXPECT_GE(n, ProgressPanel::kMinFlyingRewards);
    EXPECT_LE(n, ProgressPanel::kMaxFlyingRewards);
    for (const auto& [type, amount] : counters.added) {
        EXPECT_EQ(type, Results::RewardType::GOLD);
        // Whole-number division: each coin carries an equal share and the remainder is left out of
        // the label, though not out of the saved record.
        EXPECT_EQ(amount, 1800 / n);
    }
    EXPECT_TRUE(WentHome());
    EXPECT_EQ(Stored()->userGold, 1900) << "the label catches up; the record was complete already";
}

TEST_F(PanelClaimTest, ThirteenCoinsOfAThousandShow988WhileAThousandIsSaved) {
    // Find a seed that draws 13 flying coins.
    for (uint64_t seed = 1;; ++seed) {
        engine::Random::Seed(seed);
        // The +1 is there because the upper bound of Range() is exclusive.
        if (engine::Random::Range(ProgressPanel::kMinFlyingRewards, ProgressPanel::kMaxFlyingRewards + 1) == 13) {
            // Seeds again because the trial draw used up the first number. The panel must draw its
            // coin count before anything else draws, or it would not get 13.
            engine::Random::Seed(seed);
            break;
        }
    }
    panel->Init(true, 1.0f, false);
    // Replaces the prize set by Init(), so it must come after it and before the needle is held:
    // 200 x 5 = 1000.
    panel->firstReward = 200;
    HoldNeedleAtMiddle();
    panel->WatchAds_OnClick();
    AnswerVideo(true);
    Frame();
    Seconds(5.0);
    ASSERT_EQ(counters.added.size(), 13u);
    // Each of the 13 coins carries 1000 / 13 = 76, and 13 x 76 = 988, while the record gets 100 +
    // 1000.
    EXPECT_EQ(counters.Total(), 988);
    EXPECT_EQ(Stored()->userGold, 1100);
}

TEST_F(PanelClaimTest, CoinsStillLandWithoutACounterToFlyTo) {
    counters.hasLabel = false;
    panel->Init(true, 1.0f, false);
    HoldNeedleAtMiddle();
    panel->WatchAds_OnClick();
    AnswerVideo(true);
    Frame();
    Seconds(5.0);
    // The total is the share times the number of coins, so it can fall short of 1800: with 13
    // coins it is 13 x 138 = 1794.
    EXPECT_EQ(counters.Total(), (1800 / static_cast<int>(counters.added.size())) * static_cast<int>(counters.added.size()));
    EXPECT_TRUE(WentHome());
}

TEST_F(PanelClaimTest, TheMultiplierIsTheOneInForceWhenTheVideoEnds) {
    panel->Init(true, 1.0f, false);
    Frame();
    panel->WatchAds_OnClick();
    const int atPress = panel->finalReward;
    // The needle keeps sweeping while the video plays.
    for (int i = 0; i < 240 && panel->finalReward == atPress; ++i) Frame();
    // Fails here if the needle never reached another zone within 240 frames, since the comparison
    // below would then prove nothing.
    ASSERT_NE(panel->finalReward, atPress);
    AnswerVideo(true);
    Frame();
    const int paid = data().userGold - 100;
    // The panel can still be read at this point, because it stays until the coins have landed.
    EXPECT_EQ(paid, panel->finalReward);
    EXPECT_NE(paid, atPress);
}

TEST_F(PanelClaimTest, AFailedVideoSaysSoAndPaysNothing) {
    panel->Init(true, 1.0f, false);
    Frame();
    panel->WatchAds_OnClick();
    AnswerVideo(false);
    // The refusal does not come at once, so this waits until the panel stops waiting for its
    // video, for 600 frames at most.
    for (int i = 0; i < 600 && panel->adPending(); ++i) Frame();
    EXPECT_FALSE(panel->adPending());
    EXPECT_TRUE(ToastQueued(AdPlacement::kNoAdsMessage));
    EXPECT_EQ(data().userGold, 100);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(panel->btnWatchAds->Disable()) << "both claims are usable again";
    EXPECT_FALSE(panel->btnNoThank->Disable());
    // The decline still works afterwards.
    panel->NoThank_OnClick(true);
    EXPECT_EQ(data().userGold, 460);
}

TEST_F(PanelClaimTest, ABattleRoyaleVideoPaysDiamondsAndGoesHomeAtOnce) {
    auto& diamonds = Listen(EventCMD::EVENT_EARN_DIAMOND);
    panel->BrInit(0);
    HoldNeedleAtMiddle();
    panel->WatchAds_OnClick();
    AnswerVideo(true);
    Frame();
    // The base prize here is 4 diamonds, which the held needle turns into 4 x 5 = 20.
    EXPECT_EQ(data().userDiamond, 7 + 20);
    EXPECT_EQ(data().userGold, 100);
    EXPECT_EQ(diamonds, std::vector<int>{20});
    EXPECT_EQ(Stored()->userDiamond, 27);
    Frame();
    EXPECT_TRUE(WentHome());
    EXPECT_TRUE(counters.added.empty()) << "no flying diamonds after a match";
}

TEST_F(PanelClaimTest, ABattleRoyaleDeclinePaysTheBaseDiamonds) {
    panel->BrInit(1);
    panel->NoThank_OnClick(true);
    // The 7 diamonds from SetUp() plus a base prize of 2.
    EXPECT_EQ(data().userDiamond, 9);
    EXPECT_EQ(Stored()->userDiamond, 9);
}

TEST_F(PanelClaimTest, NothingEarnedStillRaisesTheEarnEventWithZero) {
    auto& coins = Listen(EventCMD::EVENT_EARN_COIN);
    panel->Init(false, 0.0f, false);
    panel->NoThank_OnClick(true);
    EXPECT_EQ(coins, std::vector<int>{0});
    EXPECT_EQ(data().userGold, 100);

    // The new listener adds to the same list, so `coins` goes on to hold the zeros of both claims.
    Listen(EventCMD::EVENT_EARN_COIN);  // going home emptied the bus
    ProgressPanel* second = MakePanel();
    ads->rewardedReady = true;
    second->Init(false, 0.0f, false);
    second->WatchAds_OnClick();
    AnswerVideo(true);
    Frame();
    EXPECT_EQ(coins, (std::vector<int>{0, 0}));
}

TEST_F(PanelClaimTest, TheClaimButtonSavesAndGoesHomeWithoutPaying) {
    panel->Init(true, 1.0f, false);
    // Put only in the live record, so finding it in the stored one proves that the button saved.
    data().userDiamond = 50;  // an unsaved change
    panel->Claim_OnClick();
    EXPECT_EQ(data().userGold, 100);
    EXPECT_EQ(Stored()->userDiamond, 50);
    Frame();
    EXPECT_TRUE(WentHome());
}

TEST_F(PanelClaimTest, AClaimMovesTheTutorialOn) {
    // Each row runs twice, once declined and once with a video, as both claims must move the
    // tutorial the same way. The step depends on the kind of result too: WAR moves on after a
    // battle royale but stays after a normal level.
    struct Case {
        TutType before;
        bool battle;
        TutType after;
    } cases[] = {{TutType::GAME_START, false, TutType::UPGRADE},
                 {TutType::GAME_START, true, TutType::UPGRADE},
                 {TutType::WAR, true, TutType::MERGE_WEAPON_OPEN},
                 {TutType::WAR, false, TutType::WAR},
                 {TutType::UPGRADE, true, TutType::UPGRADE},
                 {TutType::NONE, false, TutType::NONE}};
    for (const Case& c : cases)
        for (bool video : {false, true}) {
            data().currentTut = c.before;
            ProgressPanel* p = MakePanel();
            // Tells after the claim whether the panel is still there, since `p` itself would
            // dangle once a reload has destroyed it.
            engine::Handle<ProgressPanel> left = p;
            if (c.battle)
                p->BrInit(3);
            else
                p->Init(true, 1.0f, false);
            if (video) {
                ads->rewardedReady = true;
                p->WatchAds_OnClick();
                AnswerVideo(true);
                Frame();
            } else {
                p->NoThank_OnClick(true);
            }
            EXPECT_EQ(data().currentTut, c.after) << static_cast<int>(c.before) << (video ? " video" : " decline");
            EXPECT_EQ(Stored()->currentTut, c.after) << static_cast<int>(c.before);
            // Removes a panel that outlived its claim, so that the next case starts without it.
            if (left) engine::DestroyImmediate(left->gameObject());
        }
}

}  // namespace
