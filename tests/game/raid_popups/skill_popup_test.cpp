// The skill choice as a player meets it: three named cards built from the document, the free
// cards chosen at once, the strong card and the reroll behind a watched video, the toast when a
// video gives nothing, and one choice per opening.
#include <gtest/gtest.h>

#include "combat/skill_slot_data.h"
#include "home/popup_raid_skill.h"
#include "home/popup_raid_skill_offers.h"
#include "raid_popups_fixture.h"

using namespace Brasswick;
using raid_popups_test::kPopups;
using raid_popups_test::RaidPopupsTest;

namespace {

// Drives the skill choice through taps on its controls and through direct calls, with a scripted
// ad network answering the videos. Each test starts with the choice open and a video ready. A test
// that counts choices calls Listen() first, and Chosen() then turns the recorded events back into
// skill data. Video tests go in three steps: press, check that nothing has changed yet, then
// AnswerVideo() and check the result.
const std::string kSkill = std::string(kPopups) + "PopupRaidSkill(Clone)";
std::string CardPath(int i) { return kSkill + "/Cards/Card" + std::to_string(i); }

class SkillPopupTest : public RaidPopupsTest {
protected:
    // The order matters: the base class loads the scene with the popup manager, MakeAds() starts
    // the ad facade, and only then is the choice opened. The final frame lets the popup settle
    // before a test taps it.
    void SetUp() override {
        RaidPopupsTest::SetUp();
        MakeAds();
        popup = PopupRaidSkill::Show();
        ASSERT_NE(popup, nullptr);
        Frame();
    }
    // Returns the choices sent since Listen(), oldest first, and an empty list if the test never
    // listened. The list is not cleared between openings, so counts add up over a whole test. A
    // payload of another type would make any_cast throw.
    std::vector<SkillSlotData> Chosen() {
        std::vector<SkillSlotData> out;
        for (const auto& p : raised[static_cast<int>(EventCMD::EVENT_RAID_CHOOSE_SKILL)])
            out.push_back(std::any_cast<SkillSlotData>(p));
        return out;
    }
    PopupRaidSkill* popup = nullptr;
};

TEST_F(SkillPopupTest, ThreeNamedCardsShowTheirOffers) {
    ASSERT_EQ(popup->listSkillData.size(), 3u);
    ASSERT_EQ(popup->cards().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* card = Find(CardPath(i));
        ASSERT_NE(card, nullptr) << CardPath(i);
        auto* slot = card->GetComponent<RaidSkillPanelSlot>();
        ASSERT_NE(slot, nullptr);
        ASSERT_NE(card->GetComponent<EasyButton>(), nullptr) << "the card itself takes the tap";
        const SkillSlotData& offer = popup->listSkillData[i];
        EXPECT_EQ(slot->data().weaponType, offer.weaponType);
        EXPECT_EQ(slot->txtSkillName->text(), RaidSkillPanelSlot::WeaponName(offer.weaponType));
        // The picture's name ends in the weapon's number in the enumeration, so renumbering
        // WeaponType changes which picture a card asks for.
        EXPECT_EQ(slot->imgSkill->sprite, "Sprites/Weapons/weapon" + std::to_string(static_cast<int>(offer.weaponType)));
        EXPECT_EQ(slot->imgAds->activeSelf(), i == 2) << "only the strong card carries the video mark";
        EXPECT_EQ(slot->imgBorder->sprite, slot->arrSpritesSkillBorder[0]);
    }
    EXPECT_TRUE(Shown(kSkill + "/ReRoll"));
    EXPECT_EQ(TimeScale(), 0.0f);
}

TEST_F(SkillPopupTest, AFreeCardIsChosenAtOnceAndTheGameRunsAgain) {
    Listen(EventCMD::EVENT_RAID_CHOOSE_SKILL);
    for (int card : {0, 1}) {
        SCOPED_TRACE(card);
        // Choosing card 0 closed the popup, so the second round has to open it again.
        if (card == 1) {
            popup = PopupRaidSkill::Show();
            Frame();
        }
        // Copied before the tap, so the check does not depend on what the popup holds after it
        // closes.
        const SkillSlotData offer = popup->listSkillData[card];
        ASSERT_TRUE(Tap(CardPath(card)));
        const auto chosen = Chosen();
        // The recorded list carries over from the first round: one entry after card 0, two after
        // card 1.
        ASSERT_EQ(chosen.size(), static_cast<size_t>(card + 1));
        EXPECT_EQ(chosen.back().weaponType, offer.weaponType);
        EXPECT_EQ(chosen.back().id, card);
        EXPECT_EQ(chosen.back().skillType, SkillType::ADD_ALLY);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
        EXPECT_EQ(TimeScale(), 1.0f);
        EXPECT_EQ(ads->Count("show:rewarded:choosestrongweapon"), 0);
    }
}

TEST_F(SkillPopupTest, ChoosingTwiceInOneOpeningSendsOneSkill) {
    Listen(EventCMD::EVENT_RAID_CHOOSE_SKILL);
    auto* card0 = popup->cards()[0].Get();
    auto* card1 = popup->cards()[1].Get();
    // Calls the popup directly, since a finger could not reach a card once the first choice has
    // hidden the popup. The second and third calls go through both entry points, and neither may
    // send another skill.
    popup->OnChooseSkill(*card0, true);
    popup->OnChooseSkill(*card1, true);
    popup->Slot_OnClick(*card1);
    EXPECT_EQ(Chosen().size(), 1u);
}

TEST_F(SkillPopupTest, TheStrongCardIsChosenOnlyAfterAWatchedVideo) {
    Listen(EventCMD::EVENT_RAID_CHOOSE_SKILL);
    // Kept from before the video, to prove that the answer chooses the offer that was on the card
    // when it was pressed.
    const SkillSlotData offer = popup->listSkillData[2];
    ASSERT_TRUE(Tap(CardPath(2)));
    EXPECT_EQ(ads->Count("show:rewarded:choosestrongweapon"), 1);
    EXPECT_TRUE(Chosen().empty()) << "not before the video answers";
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(TimeScale(), 0.0f);

    // Reports the reward and then the close from another thread, and runs a frame before the
    // checks.
    AnswerVideo(AdPlacement::choosestrongweapon, true);
    const auto chosen = Chosen();
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].weaponType, offer.weaponType);
    EXPECT_EQ(chosen[0].id, 2);
    EXPECT_EQ(popup->cards()[2]->imgBorder->sprite, popup->cards()[2]->arrSpritesSkillBorder[1]) << "chosen frame";
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(SkillPopupTest, AVideoThatGivesNothingToastsAndLeavesTheChoiceAsItWas) {
    struct Case {
        const char* what;
        std::string control;
        const char* placement;
        bool videoReady;
    };
    const Case cases[] = {
        {"strong card, video closed early", CardPath(2), AdPlacement::choosestrongweapon, true},
        {"reroll, video closed early", kSkill + "/ReRoll", AdPlacement::rerollskilllist, true},
        {"strong card, no video ready", CardPath(2), AdPlacement::choosestrongweapon, false},
        {"reroll, no video ready", kSkill + "/ReRoll", AdPlacement::rerollskilllist, false},
    };
    Listen(EventCMD::EVENT_RAID_CHOOSE_SKILL);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set anew for each case, because AnswerVideo() leaves a video ready and would turn the
        // later "no video ready" cases into ordinary ones.
        ads->rewardedReady = c.videoReady;
        const auto before = popup->listSkillData;
        ASSERT_TRUE(Tap(c.control));
        // With no video ready there is nothing to answer, and the toast must come from the tap
        // alone. An early close is answered only after the facade's wait for a late reward, which
        // AnswerVideo() sits out.
        if (c.videoReady) AnswerVideo(c.placement, false);
        EXPECT_TRUE(ToastQueued(AdPlacement::kNoAdsMessage));
        EXPECT_TRUE(Chosen().empty());
        EXPECT_TRUE(popup->gameObject()->activeSelf());
        EXPECT_EQ(TimeScale(), 0.0f) << "the game stays paused";
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(popup->listSkillData[i].weaponType, before[i].weaponType);
        EXPECT_FALSE(popup->videoPending());
        Seconds(3);  // the toast goes, so the next case's toast is its own
    }
}

TEST_F(SkillPopupTest, AWatchedRerollDealsThreeFreshCards) {
    // Gathered over all rounds, because a single fresh draw may happen to deal the same weapons
    // again.
    bool changed = false;
    for (int round = 0; round < 6; ++round) {
        // A copy, since the reroll replaces the popup's own list.
        const auto before = popup->listSkillData;
        ASSERT_TRUE(Tap(kSkill + "/ReRoll"));
        EXPECT_EQ(popup->listSkillData[0].weaponType, before[0].weaponType) << "nothing before the video";
        AnswerVideo(AdPlacement::rerollskilllist, true);
        const auto& after = popup->listSkillData;
        ASSERT_EQ(after.size(), 3u);
        EXPECT_NE(after[0].weaponType, after[1].weaponType);
        for (int i = 0; i < 3; ++i) {
            // Looked up by path again in each round, so the check reads the card now on screen and
            // not one remembered from before the reroll.
            const auto* card = Find(CardPath(i));
            ASSERT_NE(card, nullptr);
            EXPECT_EQ(card->GetComponent<RaidSkillPanelSlot>()->data().weaponType, after[i].weaponType);
            changed = changed || after[i].weaponType != before[i].weaponType;
        }
        int shownCards = 0;
        // Counts only the active children, each adding 0 or 1, so hidden cards kept for reuse may
        // stay under the same parent.
        for (engine::Transform* t : Find(kSkill + "/Cards")->transform().children()) shownCards += t->gameObject()->activeSelf();
        EXPECT_EQ(shownCards, 3) << "the pool is reused, not grown on screen";
        EXPECT_EQ(TimeScale(), 0.0f);
        EXPECT_TRUE(popup->gameObject()->activeSelf());
    }
    EXPECT_EQ(ads->Count("show:rewarded:rerollskilllist"), 6);
    EXPECT_TRUE(changed) << "six rerolls never changed an offer";
}

TEST_F(SkillPopupTest, ADoubleTapOnTheStrongCardAsksForOneVideoAndChoosesOnce) {
    Listen(EventCMD::EVENT_RAID_CHOOSE_SKILL);
    ASSERT_TRUE(Tap(CardPath(2)));
    ads->rewardedReady = true;  // another video would be ready
    // The results of these two taps are ignored: it does not matter whether the tap is blocked or
    // the popup disregards it, as long as no second video is asked for.
    Tap(CardPath(2));
    Tap(kSkill + "/ReRoll");
    EXPECT_EQ(ads->Count("show:rewarded:choosestrongweapon"), 1);
    EXPECT_EQ(ads->Count("show:rewarded:rerollskilllist"), 0);
    EXPECT_FALSE(ToastQueued(AdPlacement::kNoAdsMessage)) << "the first video was not answered with a refusal";
    AnswerVideo(AdPlacement::choosestrongweapon, true);
    EXPECT_EQ(Chosen().size(), 1u);
}

TEST_F(SkillPopupTest, AVideoAnswerAfterTheChoiceClosedIsDropped) {
    Listen(EventCMD::EVENT_RAID_CHOOSE_SKILL);
    ASSERT_TRUE(Tap(CardPath(2)));
    const SkillSlotData free = popup->listSkillData[0];
    // Closes the choice with a free card while the strong card's video is still unanswered.
    popup->OnChooseSkill(*popup->cards()[0].Get(), true);
    AnswerVideo(AdPlacement::choosestrongweapon, true);
    const auto chosen = Chosen();
    ASSERT_EQ(chosen.size(), 1u);
    // Telling the free weapon from the strong one matters here: a count of one alone would not
    // show which of the two choices got through.
    EXPECT_EQ(chosen[0].weaponType, free.weaponType);
    EXPECT_EQ(TimeScale(), 1.0f);

    // Opened again, the old answer cannot choose for the new opening either.
    popup = PopupRaidSkill::Show();
    Frame();
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(Chosen().size(), 1u);
}

TEST_F(SkillPopupTest, ReopeningReusesThePopupAndPausesAgain) {
    popup->OnChooseSkill(*popup->cards()[1].Get(), true);
    ASSERT_EQ(TimeScale(), 1.0f);
    PopupRaidSkill* again = PopupRaidSkill::Show();
    // The same object comes back, so the pointer from SetUp() stays valid over a close and a
    // reopening, and the cards must not pile up beyond three.
    EXPECT_EQ(again, popup);
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(again->cards().size(), 3u);
    EXPECT_NE(Find(CardPath(2)), nullptr);
}

}  // namespace
