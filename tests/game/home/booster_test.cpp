// Buying the three boosters on the home screen of "Gameplay": prices, the looks, the events the
// squad applies, the free booster by rewarded video, the upgrade tutorial step and the squad cap.
#include <gtest/gtest.h>

#include "combat/upgrade_stats_type.h"
#include "home/booster_prices.h"
#include "home/manager_tutorial.h"
#include "home_fixture.h"

namespace {

using namespace Brasswick;
using home_test::HomeTest;

// Each test opens the home screen on chosen save data, clicks boosters by index (0 damage, 1
// health, 2 squad) and compares the live data, the labels and the stored copy.
class BoosterTest : public HomeTest {
protected:
    UIController* Home(int gold, TutType tut = TutType::NONE, std::vector<int> levels = {1, 1, 1}) {
        UIController* home = OpenHome([&](GameData& d) {
            d.userGold = gold;
            d.currentTut = tut;
            d.boosterLevel = levels;
            // Both scales start at 1, so an expected 1.1 means exactly one upgrade was applied.
            d.damageScale = d.hpScale = 1.0f;
        });
        // ASSERT cannot be used in a function that returns a value, so each test checks the result
        // for null itself before using it.
        EXPECT_NE(home, nullptr);
        return home;
    }
    // A missing label yields a text that matches no expectation, so the comparison fails with a
    // readable message instead of dereferencing null.
    static std::string Text(const engine::Handle<engine::Label>& l) { return l ? l->text() : "<none>"; }
};

TEST_F(BoosterTest, EachBoosterCostsItsPriceAndRaisesWhatTheSquadApplies) {
    // `stat` says which event is due: the damage and health boosters raise the stat event, the
    // squad booster only the new member event. `type` has no meaning for the squad case.
    struct Case { int index; bool stat; UpgradeStatsType type; float damage, hp; };
    for (Case c : {Case{0, true, UpgradeStatsType::Atk, 1.1f, 1.0f}, Case{1, true, UpgradeStatsType::Hp, 1.0f, 1.1f},
                   Case{2, false, UpgradeStatsType::Hp, 1.0f, 1.0f}}) {
        SCOPED_TRACE(c.index);
        raised.clear();
        // Listeners and records of the previous pass are dropped first. This has to come before
        // the screen opens, or anything registered while opening would be lost too.
        ManagerEvent::ClearEvent();
        UIController* home = Home(1000, TutType::NONE, {1, 1, 1});
        ASSERT_NE(home, nullptr);
        // Listening starts before the click, and the references stay live: events raised later
        // show up in them.
        auto& stats = Listen(EventCMD::EVENT_UPGRADE_STAT);
        auto& members = Listen(EventCMD::EVENT_ADD_SQUAD_MEMBER);
        home->Booster_OnClick(c.index);
        // A level 1 booster costs 300, so 1000 coins become 700. The label then shows 400, the
        // price of the next level.
        EXPECT_EQ(data().userGold, 700);
        EXPECT_EQ(data().boosterLevel[static_cast<size_t>(c.index)], 2);
        EXPECT_FLOAT_EQ(data().damageScale, c.damage);
        EXPECT_FLOAT_EQ(data().hpScale, c.hp);
        if (c.stat) {
            ASSERT_EQ(stats.size(), 1u);
            // any_cast throws if the payload holds another type, so the type is checked as well as
            // the value.
            EXPECT_EQ(std::any_cast<UpgradeStatsType>(stats[0]), c.type);
            EXPECT_TRUE(members.empty());
        } else {
            EXPECT_TRUE(stats.empty());
            EXPECT_EQ(members.size(), 1u);
        }
        EXPECT_EQ(Text(home->listLevelBooster[static_cast<size_t>(c.index)]), "LV.2");
        EXPECT_EQ(Text(home->listValueBooster[static_cast<size_t>(c.index)]), "400");
        EXPECT_EQ(Text(home->txtCoin), "700");
        // Read back from storage rather than from the live data, to prove that the purchase was
        // written without a separate save step.
        const GameData stored = Stored();
        EXPECT_EQ(stored.userGold, 700) << "saved at once";
        EXPECT_EQ(stored.boosterLevel[static_cast<size_t>(c.index)], 2);
    }
}

TEST_F(BoosterTest, PricesFollowTheLevelsAndTheLookFollowsTheCoins) {
    UIController* home = Home(500, TutType::NONE, {5, 1, 3});
    ASSERT_NE(home, nullptr);
    // The price is 300 plus 100 for each level above the first, so levels 5, 1 and 3 cost 700, 300
    // and 500.
    EXPECT_EQ(Text(home->listValueBooster[0]), "700");
    EXPECT_EQ(Text(home->listValueBooster[1]), "300");
    EXPECT_EQ(Text(home->listValueBooster[2]), "500");
    EXPECT_EQ(Text(home->listLevelBooster[0]), "LV.5");
    // 500 coins: the damage booster (700) offers the advert, the others their price in coins.
    EXPECT_TRUE(Shown(home->listValueFree[0]));
    EXPECT_FALSE(Shown(home->listValueBooster[0]));
    EXPECT_EQ(home->arrImgBoosterCurrency[0]->sprite, home->arrSprBoosterCurrency[1]);
    // The squad booster costs exactly the 500 coins owned, which covers the edge: an equal amount
    // is enough to pay in coins. Sprite 0 is the coin picture and sprite 1 the advert.
    for (size_t i : {1u, 2u}) {
        EXPECT_TRUE(Shown(home->listValueBooster[i])) << i;
        EXPECT_FALSE(Shown(home->listValueFree[i])) << i;
        EXPECT_EQ(home->arrImgBoosterCurrency[i]->sprite, home->arrSprBoosterCurrency[0]) << i;
    }
}

TEST_F(BoosterTest, TooFewCoinsWithoutAVideoShowTheToastAndGrantNothing) {
    UIController* home = Home(100);
    ASSERT_NE(home, nullptr);
    auto& stats = Listen(EventCMD::EVENT_UPGRADE_STAT);
    // 100 coins do not cover the 300 needed and no adverts have been set up, so the click can
    // neither buy nor start a video.
    home->Booster_OnClick(0);
    Frame();
    EXPECT_TRUE(ToastQueued(AdPlacement::kNoAdsMessage));
    EXPECT_EQ(data().boosterLevel[0], 1);
    EXPECT_EQ(data().userGold, 100);
    EXPECT_TRUE(stats.empty());
}

TEST_F(BoosterTest, ACompletedVideoGrantsTheUpgradeWithoutCoins) {
    UIController* home = Home(100);
    ASSERT_NE(home, nullptr);
    MakeAds();
    auto& stats = Listen(EventCMD::EVENT_UPGRADE_STAT);
    home->Booster_OnClick(1);
    // The click only requests the video. The level rises when the answer arrives, so a player who
    // leaves early has received nothing.
    EXPECT_EQ(ads->Count("show:rewarded:upgradefreebooster"), 1);
    EXPECT_EQ(data().boosterLevel[1], 1) << "nothing before the video completes";
    AnswerVideo(true);
    EXPECT_EQ(data().boosterLevel[1], 2);
    // Same effect as a paid upgrade: one raise of the health scale, one event, a new label and a
    // save. Only the coins are untouched.
    EXPECT_FLOAT_EQ(data().hpScale, 1.1f);
    EXPECT_EQ(data().userGold, 100);
    EXPECT_EQ(stats.size(), 1u);
    EXPECT_EQ(Text(home->listLevelBooster[1]), "LV.2");
    EXPECT_EQ(Stored().boosterLevel[1], 2);
    EXPECT_FALSE(ToastQueued(AdPlacement::kNoAdsMessage));
}

TEST_F(BoosterTest, AVideoClosedEarlyShowsTheToastAndGrantsNothing) {
    UIController* home = Home(100);
    ASSERT_NE(home, nullptr);
    MakeAds();
    home->Booster_OnClick(2);
    // The video was shown but not finished, which must end like having no video at all: the same
    // toast and no level.
    AnswerVideo(false);
    EXPECT_TRUE(WaitForToast(AdPlacement::kNoAdsMessage));
    EXPECT_EQ(data().boosterLevel[2], 1);
}

TEST_F(BoosterTest, DuringTheUpgradeStepTheStatBoostersAreFreeAndLeaveTheStep) {
    // No coins at all, so a granted level can only come from the tutorial step making it free.
    UIController* home = Home(0, TutType::UPGRADE);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::UPGRADE) << "the hand points at the squad booster";
    ASSERT_TRUE(ManagerTutorial::Instance() && ManagerTutorial::Instance()->target);
    EXPECT_EQ(ManagerTutorial::Instance()->target.Get(), home->btnBooster3->gameObject());
    // Not the booster the hand points at. The level is granted, but the step stays on UPGRADE
    // until the squad booster is chosen.
    home->Booster_OnClick(0);
    EXPECT_EQ(data().boosterLevel[0], 2);
    EXPECT_EQ(data().userGold, 0);
    EXPECT_EQ(data().currentTut, TutType::UPGRADE);
    EXPECT_EQ(Text(home->listLevelBooster[0]), "LV.1") << "labels are not refreshed during the step";
    EXPECT_EQ(ads->Count("show:rewarded:upgradefreebooster"), 0);
}

TEST_F(BoosterTest, BuyingTheSquadBoosterDuringTheUpgradeStepMovesToTheStore) {
    UIController* home = Home(0, TutType::UPGRADE);
    ASSERT_NE(home, nullptr);
    auto& done = Listen(EventCMD::EVENT_TUT_DONE);
    home->Booster_OnClick(2);
    EXPECT_EQ(data().boosterLevel[2], 2);
    EXPECT_EQ(data().userGold, 0);
    // Two values move differently. The saved step advances to GACHA_OPEN, live and stored, while
    // the tutorial being shown on this screen ends and reads NONE.
    EXPECT_EQ(data().currentTut, TutType::GACHA_OPEN);
    EXPECT_EQ(Stored().currentTut, TutType::GACHA_OPEN);
    EXPECT_EQ(ManagerTutorial::CurrentTuT(), TutType::NONE);
    ASSERT_EQ(done.size(), 1u);
    // The event carries the step just finished, not the one that follows.
    EXPECT_EQ(std::any_cast<TutType>(done[0]), TutType::UPGRADE);
}

TEST_F(BoosterTest, TheSquadBoosterStopsAtThreeHundredTheMomentItIsBought) {
    // One level below the cap, so the first click is still a valid purchase and the second is not.
    UIController* home = Home(100000, TutType::NONE, {1, 1, 299});
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->btnBooster3->Disable());
    auto& members = Listen(EventCMD::EVENT_ADD_SQUAD_MEMBER);
    home->Booster_OnClick(2);
    EXPECT_EQ(data().boosterLevel[2], 300);
    EXPECT_EQ(members.size(), 1u);
    EXPECT_TRUE(home->btnBooster3->Disable()) << "disabled at once, not only at the next start";
    // At the cap the maximum label takes the place of both the price and the currency picture.
    EXPECT_TRUE(Shown(home->listValueMax[2]));
    EXPECT_FALSE(Shown(home->listValueBooster[2]));
    EXPECT_FALSE(Shown(home->arrImgBoosterCurrency[2]));
    // Taken after the valid purchase, so the comparison below shows whether the second click took
    // any coins. The click calls the handler directly, so the handler must refuse by itself and
    // not rely on the disabled button.
    const int gold = data().userGold;
    home->Booster_OnClick(2);
    EXPECT_EQ(data().boosterLevel[2], 300) << "a second purchase past the cap buys nothing";
    EXPECT_EQ(data().userGold, gold);
    EXPECT_EQ(members.size(), 1u);
}

TEST_F(BoosterTest, AFreeVideoForTheSquadBoosterCannotPassTheCap) {
    UIController* home = Home(0, TutType::NONE, {1, 1, 300});
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->btnBooster3->Disable()) << "disabled at start from 300";
    // Adverts are available here, so a count of 0 means the cap stopped the request and not that
    // there was no video to show. With 0 coins, a booster below the cap would have gone to the
    // video.
    MakeAds();
    home->Booster_OnClick(2);
    EXPECT_EQ(ads->Count("show:rewarded:upgradefreebooster"), 0) << "no video is offered for a maxed booster";
    EXPECT_EQ(data().boosterLevel[2], 300);
}

}  // namespace
