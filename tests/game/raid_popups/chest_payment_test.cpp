// Continue pays the turned cards in turning order (coins, diamonds, a level-1 weapon with the next
// storage id), raises the earn events, saves, clears the game and reloads the scene; nothing is
// paid before it, nothing twice, and a video that answers after the chest closed pays nothing.
#include <gtest/gtest.h>

#include "chest_fixture.h"
#include "data/equipment_data.h"

using namespace Brasswick;
using raid_popups_test::ChestCard;
using raid_popups_test::ChestTest;
using raid_popups_test::kChest;

namespace {

// Plays the chest from a known balance and then compares the raised events, the stored record and
// the number of scene builds. Turning a card only marks it; the payment happens in ReceiveReward,
// which Continue leads to and which ends in a reload. The deal is random, so the tests find cards
// by kind and copy their amounts before Continue, because the reload takes the cards away. SetUp
// starts listening and takes the build count after the chest is open, so what is counted later
// belongs to the test.
class ChestPaymentTest : public ChestTest {
protected:
    // The base SetUp has to run first, since it prepares the record and the ads that OpenChest and
    // the video turns rely on.
    void SetUp() override {
        ChestTest::SetUp();
        OpenChest([](GameData& d) {
            d.userGold = 100;
            d.userDiamond = 7;
            d.storageData.currentIndex = 12;
        });
        Listen(EventCMD::EVENT_EARN_COIN);
        Listen(EventCMD::EVENT_EARN_DIAMOND);
        Listen(EventCMD::EVENT_EARN_WEAPON);
        builds = arenaBuilds;
    }
    // Turns the card at `place`: the free turn first, then through a watched video.
    void TurnCard(int place) {
        // rewardLeft falls from 1 to 0 with the free turn, so callers can turn cards in whatever
        // order they like and the helper picks the right button.
        if (chest->rewardLeft > 0) {
            ASSERT_TRUE(Tap(ChestCard(place) + "/Open"));
        } else {
            ASSERT_TRUE(Tap(ChestCard(place) + "/Get"));
            AnswerVideo(AdPlacement::raidrewardextra, true);
        }
        // The mark is set as soon as the card is turned, not when its flip ends, so no waiting is
        // needed here.
        ASSERT_TRUE(Card(place)->isReward);
    }
    int builds = 0;
};

TEST_F(ChestPaymentTest, ContinuePaysEveryTurnedCardInTurningOrderAndReloads) {
    const int weapon = PlaceOf(true), coins = PlaceOf(false, RewardType::GOLD), diamonds = PlaceOf(false, RewardType::DIAMOND);
    const RewardType weaponKind = Card(weapon)->type;
    const int coinAmount = Card(coins)->amount, diamondAmount = Card(diamonds)->amount;
    // Diamonds take the free turn and the other two go through a video. The events below must come
    // out in this same order, wherever the cards happened to lie.
    TurnCard(diamonds);
    TurnCard(weapon);
    TurnCard(coins);
    ASSERT_TRUE(Tap(kChest + "/Continue"));

    const std::vector<EventCMD> expected{EventCMD::EVENT_EARN_DIAMOND, EventCMD::EVENT_EARN_WEAPON, EventCMD::EVENT_EARN_COIN};
    EXPECT_EQ(order, expected);
    // A missing event makes at(0) throw and a payload of another type makes any_cast throw, so
    // both fail the test instead of passing unnoticed.
    EXPECT_EQ(std::any_cast<int>(raised[static_cast<int>(EventCMD::EVENT_EARN_COIN)].at(0)), coinAmount);
    EXPECT_EQ(std::any_cast<int>(raised[static_cast<int>(EventCMD::EVENT_EARN_DIAMOND)].at(0)), diamondAmount);
    const auto earned = std::any_cast<EquipmentData>(raised[static_cast<int>(EventCMD::EVENT_EARN_WEAPON)].at(0));
    EXPECT_EQ(earned.id, 12);
    EXPECT_EQ(earned.equipmentLevel, 1);
    EXPECT_EQ(static_cast<int>(earned.weaponType), static_cast<int>(weaponKind)) << "the weapon of the same number";

    auto stored = Stored();
    ASSERT_TRUE(stored);
    // Added to the starting balance, not written over it: a coin card of 1950 leaves 2050.
    EXPECT_EQ(stored->userGold, 100 + coinAmount);
    EXPECT_EQ(stored->userDiamond, 7 + diamondAmount);
    ASSERT_EQ(stored->storageData.listEquipment.size(), 1u);
    EXPECT_EQ(stored->storageData.listEquipment[0], earned);
    EXPECT_FALSE(stored->storageData.listEquipment[0].isEquipped);
    // The weapon took id 12, so the counter must move on to 13, or the next weapon would get the
    // same id.
    EXPECT_EQ(stored->storageData.currentIndex, 13);
    EXPECT_EQ(arenaBuilds, builds + 1) << "the scene was reloaded";
}

TEST_F(ChestPaymentTest, OnlyTheTurnedCardIsPaid) {
    const int coins = PlaceOf(false, RewardType::GOLD);
    const int amount = Card(coins)->amount;
    TurnCard(coins);
    // Continue while the card still flips: it is turned, so it is paid.
    ASSERT_TRUE(Card(coins)->flipping());
    ASSERT_TRUE(Tap(kChest + "/Continue"));
    EXPECT_EQ(order, std::vector<EventCMD>{EventCMD::EVENT_EARN_COIN});
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userGold, 100 + amount);
    // The two cards left face down must leave no trace: diamonds stay at 7 and the storage stays
    // empty.
    EXPECT_EQ(stored->userDiamond, 7);
    EXPECT_TRUE(stored->storageData.listEquipment.empty());
}

TEST_F(ChestPaymentTest, NothingIsCreditedBeforeContinue) {
    TurnCard(0);
    TurnCard(1);
    // Long enough for the flips to finish, which shows that the end of a flip does not pay either.
    Seconds(1.5);
    EXPECT_TRUE(order.empty());
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userGold, 100);
    EXPECT_EQ(stored->userDiamond, 7);
    EXPECT_TRUE(stored->storageData.listEquipment.empty());
    EXPECT_EQ(arenaBuilds, builds);
}

TEST_F(ChestPaymentTest, ContinuePressedTwiceInAFramePaysOnce) {
    const int coins = PlaceOf(false, RewardType::GOLD);
    const int amount = Card(coins)->amount;
    TurnCard(coins);
    // Tested before each call, because the first ReceiveReward may already have taken the chest
    // away.
    engine::Handle<PopupRaidChest> handle(chest);
    // Both presses land in the same frame, before the reload at its end.
    ManagerGame::QueueAction([handle] {
        if (handle) handle->ReceiveReward();
        if (handle) handle->ReceiveReward();
    });
    Frame();
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userGold, 100 + amount);
    EXPECT_EQ(order.size(), 1u);
    // Paying once also means reloading once.
    EXPECT_EQ(arenaBuilds, builds + 1);
}

TEST_F(ChestPaymentTest, AVideoThatAnswersAfterTheChestClosedPaysNothing) {
    const int first = PlaceOf(false, RewardType::DIAMOND);
    const int late = PlaceOf(false, RewardType::GOLD);
    TurnCard(first);
    ASSERT_TRUE(Tap(ChestCard(late) + "/Get"));
    // Makes sure that a video really is out when the chest closes; otherwise the late answer below
    // would test nothing.
    ASSERT_TRUE(chest->videoPending());
    ASSERT_TRUE(Tap(kChest + "/Continue"));
    const auto afterContinue = Stored();
    ASSERT_TRUE(afterContinue);
    Listen(EventCMD::EVENT_EARN_COIN);  // the bus was cleared by the reload
    AnswerVideo(AdPlacement::raidrewardextra, true);
    Frames(3);
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userGold, afterContinue->userGold) << "the late video paid nothing";
    EXPECT_EQ(stored->userGold, 100);
    // The list keeps what was heard before the reload, so a late coin payment would show up as a
    // second entry.
    EXPECT_EQ(order, std::vector<EventCMD>{EventCMD::EVENT_EARN_DIAMOND});
}

TEST_F(ChestPaymentTest, AHiddenChestPaysNothingLater) {
    TurnCard(0);
    chest->Hide();
    // Called directly, because a hidden chest has no button to tap. A card was turned before, so
    // there is a reward that must now stay unpaid.
    chest->ReceiveReward();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(arenaBuilds, builds);
    auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->userGold, 100);
}

}  // namespace
