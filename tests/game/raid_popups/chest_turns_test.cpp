// Turning the raid chest's cards: the deal from the stored record, the free turn, the paid turns
// behind a video, the flip, and every way a card could be turned twice.
#include <gtest/gtest.h>

#include "chest_fixture.h"

using namespace Brasswick;
using raid_popups_test::ChestCard;
using raid_popups_test::ChestTest;
using raid_popups_test::kChest;

namespace {

// Drives the chest through its buttons and its click methods and reads the state of the cards
// back. A new chest has one free turn in rewardLeft, which Open uses up; after that a card is
// turned through Get, once a rewarded video has answered with success. A turned card is marked by
// isReward and added to listReward, in the order of turning. The flip is only the visible part:
// the mark changes at once, and the back disappears when the animation ends.
TEST_F(ChestTest, TheDealHoldsOneOfEachFaceDownWithContinueHidden) {
    // The deal is random, so it is repeated; the trace names the deal in which a check failed.
    for (int deal = 0; deal < 12; ++deal) {
        SCOPED_TRACE(deal);
        ASSERT_NE(OpenChest(), nullptr);
        int coins = 0, diamonds = 0, weapons = 0;
        for (int i = 0; i < 3; ++i) {
            PopupRaidChestSlot* c = Card(i);
            ASSERT_NE(c, nullptr) << ChestCard(i);
            coins += c->type == RewardType::GOLD;
            diamonds += c->type == RewardType::DIAMOND;
            const bool weapon = c->type != RewardType::GOLD && c->type != RewardType::DIAMOND;
            weapons += weapon;
            if (weapon) {
                EXPECT_EQ(c->amount, 1);
                // The picture is found by the number of the reward type, so a new weapon kind
                // needs a picture with the same number.
                EXPECT_EQ(c->imgReward->sprite, "Sprites/Weapons/weapon" + std::to_string(static_cast<int>(c->type)));
            }
            EXPECT_FALSE(c->isReward);
            EXPECT_TRUE(c->nMask->activeSelf()) << "face down";
            EXPECT_FALSE(c->nGlow->activeSelf());
            // While the free turn is left, a card offers Open alone, since Get would ask for a
            // video.
            EXPECT_FALSE(Shown(ChestCard(i) + "/Get"));
            EXPECT_TRUE(Shown(ChestCard(i) + "/Open"));
        }
        EXPECT_EQ(coins, 1);
        EXPECT_EQ(diamonds, 1);
        EXPECT_EQ(weapons, 1);
        EXPECT_FALSE(Shown(kChest + "/Continue"));
        EXPECT_EQ(chest->rewardLeft, 1);
        // Closed before the next deal, because every chest is looked up under the same path.
        chest->Hide();
    }
}

TEST_F(ChestTest, AmountsComeFromTheStoredRecord) {
    OpenChest([](GameData& d) {
        d.userLevel = 1;
        d.boosterLevel = {1, 1, 1};
    });
    chest->Hide();
    // The record in memory now says level 40 with high boosters, unsaved.
    data().userLevel = 40;
    data().boosterLevel = {9, 9, 9};
    // Show is called directly, since OpenChest would save the level 40 record first and the test
    // could no longer tell memory from storage.
    chest = PopupRaidChest::Show();
    Frame();
    EXPECT_EQ(data().userLevel, 1) << "the chest reloaded the record";
    const int coins = Card(PlaceOf(false, RewardType::GOLD))->amount;
    // The level 1 prices, 1650 plus 900, 400 or 300. Prices from the unsaved record would reflect
    // level 40 and boosters at 9.
    EXPECT_TRUE(coins == 2550 || coins == 2050 || coins == 1950) << coins;
}

TEST_F(ChestTest, WithNothingStoredTheRecordInMemoryIsKept) {
    ASSERT_FALSE(Stored());
    data().userGold = 777;
    data().userLevel = 12;
    // Also without OpenChest, which would store a record and remove the very condition under test.
    chest = PopupRaidChest::Show();
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(data().userGold, 777) << "a reload would have started a new game";
    EXPECT_EQ(data().userLevel, 12);
    EXPECT_TRUE(LoggedError("no stored record"));
}

TEST_F(ChestTest, TheCoinCardAtLevelOneIsPricedFromTheUpgradeCosts) {
    std::set<int> seen;
    for (int deal = 0; deal < 40; ++deal) {
        OpenChest([](GameData& d) {
            d.userLevel = 1;
            d.boosterLevel = {1, 1, 1};
        });
        const int coins = Card(PlaceOf(false, RewardType::GOLD))->amount;
        const int diamonds = Card(PlaceOf(false, RewardType::DIAMOND))->amount;
        EXPECT_TRUE(coins == 2550 || coins == 2050 || coins == 1950) << coins;
        EXPECT_TRUE(diamonds == 15 || diamonds == 10 || diamonds == 5) << diamonds;
        seen.insert(coins);
        chest->Hide();
    }
    // r = 2 is half of the draws, so forty deals without it have a chance of about one in a
    // trillion.
    EXPECT_TRUE(seen.count(1950)) << "the most likely coin card (r = 2) never came";
}

TEST_F(ChestTest, TheFreeTurnShowsContinueAndPutsTheOtherCardsBehindAVideo) {
    OpenChest();
    ASSERT_TRUE(Tap(ChestCard(1) + "/Open"));
    EXPECT_TRUE(Card(1)->isReward);
    EXPECT_EQ(chest->rewardLeft, 0);
    EXPECT_TRUE(Shown(kChest + "/Continue")) << "continue from the first turn on";
    ASSERT_EQ(chest->listReward.size(), 1u);
    EXPECT_EQ(chest->listReward[0].Get(), Card(1));
    for (int other : {0, 2}) {
        EXPECT_TRUE(Shown(ChestCard(other) + "/Get"));
        // The free button has to be disabled on the remaining cards, or a tap on it could get
        // round the video.
        EXPECT_TRUE(Card(other)->btnOpenMask->Disable());
        EXPECT_FALSE(Card(other)->isReward);
    }
    EXPECT_FALSE(Shown(ChestCard(1) + "/Get"));

    // Mid-flip the back still covers the card; at the end it is gone and the glow shows.
    Seconds(0.5);
    EXPECT_TRUE(Card(1)->flipping());
    EXPECT_TRUE(Card(1)->nMask->activeSelf());
    // Together with the first wait this makes 1.1 seconds, which is past the end of the flip.
    Seconds(0.6);
    EXPECT_FALSE(Card(1)->flipping());
    EXPECT_FALSE(Card(1)->nMask->activeSelf());
    EXPECT_TRUE(Card(1)->nGlow->activeSelf());
    // The flip must leave the card at full width. The value has been animated as a float, so it is
    // compared with a small tolerance.
    EXPECT_NEAR(Card(1)->transform().localScale().x, 1.0f, 1e-4f);
    // The free turn must not have asked for a video.
    EXPECT_EQ(ads->Count("show:rewarded:raidrewardextra"), 0);
}

TEST_F(ChestTest, ACardTurnsOnceWhateverIsTapped) {
    OpenChest();
    ASSERT_TRUE(Tap(ChestCard(0) + "/Open"));
    // During the flip: the same card again, by finger and by code; another card's free button.
    Tap(ChestCard(0) + "/Open");
    // Direct calls go past the disabled buttons, so they show that the click methods themselves
    // refuse a card already turned and a second free turn.
    chest->OpenMask_OnClick(*Card(0));
    chest->OpenMask_OnClick(*Card(2));
    chest->Get_OnClick(*Card(0));
    EXPECT_EQ(chest->listReward.size(), 1u);
    EXPECT_FALSE(Card(2)->isReward) << "the free turn is used";
    EXPECT_EQ(chest->rewardLeft, 0);
    EXPECT_EQ(ads->Count("show:rewarded:raidrewardextra"), 0) << "a turned card asks for no video";
}

TEST_F(ChestTest, ASecondCardNeedsAWatchedVideo) {
    OpenChest();
    ASSERT_TRUE(Tap(ChestCard(2) + "/Open"));
    ASSERT_TRUE(Tap(ChestCard(0) + "/Get"));
    EXPECT_EQ(ads->Count("show:rewarded:raidrewardextra"), 1);
    EXPECT_FALSE(Card(0)->isReward) << "not before the video answers";
    // The video's answer is what turns the card; the tap on Get only asks for it.
    AnswerVideo(AdPlacement::raidrewardextra, true);
    EXPECT_TRUE(Card(0)->isReward);
    EXPECT_FALSE(Shown(ChestCard(0) + "/Get"));
    ASSERT_EQ(chest->listReward.size(), 2u);
    EXPECT_EQ(chest->listReward[1].Get(), Card(0));
    EXPECT_TRUE(Shown(ChestCard(1) + "/Get")) << "the last card can still be bought";

    // A video that gives nothing turns nothing.
    ASSERT_TRUE(Tap(ChestCard(1) + "/Get"));
    // The false answer stands for a video that earned nothing: the player gets a message, the card
    // stays face down, and Get remains for another try.
    AnswerVideo(AdPlacement::raidrewardextra, false);
    EXPECT_FALSE(Card(1)->isReward);
    EXPECT_TRUE(ToastQueued(AdPlacement::kNoAdsMessage));
    EXPECT_TRUE(Shown(ChestCard(1) + "/Get"));
    EXPECT_EQ(chest->listReward.size(), 2u);
}

TEST_F(ChestTest, ADoubleTapBeforeTheVideoAnswersTurnsTheCardOnce) {
    OpenChest();
    ASSERT_TRUE(Tap(ChestCard(1) + "/Open"));
    ASSERT_TRUE(Tap(ChestCard(2) + "/Get"));
    ads->rewardedReady = true;  // a second video would be ready
    Tap(ChestCard(2) + "/Get");
    Tap(ChestCard(0) + "/Get");  // another card while the first video is out
    // One video out blocks further requests from the same card and from the others, so the count
    // stays at one.
    EXPECT_EQ(ads->Count("show:rewarded:raidrewardextra"), 1);
    EXPECT_FALSE(ToastQueued(AdPlacement::kNoAdsMessage)) << "the video out was not answered with a refusal";
    AnswerVideo(AdPlacement::raidrewardextra, true);
    ASSERT_EQ(chest->listReward.size(), 2u);
    // The answer goes to card 2, which asked for the video; the later tap on card 0 must not
    // redirect it.
    EXPECT_TRUE(Card(2)->isReward);
    EXPECT_FALSE(Card(0)->isReward);
}

}  // namespace
