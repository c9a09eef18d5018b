// The raid list as the war button opens it: one card per saved raid in saved order, locked by
// player level, each wearing the frame, skull, banner, name and reward of its saved progress.
#include <gtest/gtest.h>

#include "core/save_game.h"
#include "raid_menu_fixture.h"

namespace {
using namespace Brasswick;
using raid_menu_test::Card;
using raid_menu_test::kGameMode;
using raid_menu_test::kRaidList;
using raid_menu_test::RaidMenuTest;

// A missing object and one hidden by itself or by a parent both read as not shown. An EXPECT_FALSE
// on it therefore passes for either, while an EXPECT_TRUE also proves the control exists.
bool ShownObject(const engine::GameObject* g) { return g && g->activeInHierarchy(); }

TEST_F(RaidMenuTest, TheWarButtonOpensTheGameModeChoiceWithOnlyTheRaid) {
    UIController* home = Home(6);
    ASSERT_TRUE(home && Shown(home->btnWar)) << "the war button is offered from level 4";
    Tap(*home->btnWar->gameObject());
    Wait(0.3);
    ASSERT_NE(Open<PopupChooseGameMode>(), nullptr);
    EXPECT_TRUE(ShownObject(Control(kGameMode + "Raid")));
    EXPECT_FALSE(ShownObject(Control(kGameMode + "BattleRoyale"))) << "no battle-royale screen in this build";
    ASSERT_TRUE(TapPath(kGameMode + "Close"));
    EXPECT_EQ(Open<PopupChooseGameMode>(), nullptr);
    EXPECT_FALSE(ManagerPopup::IsShowing());
}

TEST_F(RaidMenuTest, BelowLevelFourTheWarButtonShowsItsLockedLook) {
    UIController* home = Home(3);
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(Shown(home->btnWar));
    EXPECT_TRUE(Shown(home->nWarDisabled));
}

TEST_F(RaidMenuTest, TheRaidChoiceListsEverySavedRaidInOrderByName) {
    UIController* home = Home(8);
    // Raid 0 gets progress while the others keep theirs, and the order, names and amounts checked
    // below must not depend on it.
    data().listRaidProgress[0].mapProgress = 2;
    ASSERT_TRUE(OpenRaidList(home));
    PopupRaidLevel* list = Open<PopupRaidLevel>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Open<PopupChooseGameMode>(), nullptr) << "the game-mode choice closed";
    ASSERT_EQ(list->listSlotObject.size(), 6u);
    // Objects, paths and banners count from 0, the texts from 1: card 0 is "Raid0" with banner
    // raid0, and reads "RAID 1" and "1,000".
    for (int i = 0; i < 6; ++i) {
        RaidLevelSlot* slot = list->listSlotObject[static_cast<size_t>(i)].Get();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->gameObject()->name(), "Raid" + std::to_string(i));
        // The first card has no neighbour before it, and i - 1 would wrap to a huge index once
        // cast to size_t.
        if (i > 0) {
            EXPECT_GT(slot->transform().GetSiblingIndex(), list->listSlotObject[static_cast<size_t>(i - 1)]->transform().GetSiblingIndex())
                << "laid out in saved order";
        }
        // The path and the popup's own list must lead to the same object, since the other tests
        // reach cards by path alone.
        EXPECT_EQ(Control(Card(i)), slot->gameObject());
        ASSERT_NE(Control(Card(i) + "/Choose"), nullptr);
        EXPECT_EQ(LabelText(slot->txtRaid), "RAID " + std::to_string(i + 1));
        EXPECT_EQ(LabelText(slot->txtAmount), std::to_string(i + 1) + ",000");
        ASSERT_TRUE(slot->imgBanner);
        EXPECT_EQ(slot->imgBanner->sprite, "Sprites/MapBanners/raid" + std::to_string(i));
    }
    // Opening again rebuilds the same six cards: none piles up.
    ASSERT_TRUE(TapPath(kRaidList + "Close"));
    ASSERT_TRUE(OpenRaidList(home));
    // Counted from the components under the popup, not from listSlotObject, so a card left over
    // from the first opening shows up even if the list has forgotten it.
    std::vector<RaidLevelSlot*> all;
    Open<PopupRaidLevel>()->gameObject()->GetComponentsInChildren<RaidLevelSlot>(all);
    EXPECT_EQ(all.size(), 6u);
}

// A player level and the raids open at it; a raid from 0 to 5 that is not named in `open` is
// expected to be locked.
struct OpenCase {
    int level;
    std::vector<int> open;
};

class RaidListLockTest : public RaidMenuTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(RaidListLockTest, OnlyRaidsOfThePlayersLevelCanBePressed) {
    UIController* home = Home(GetParam().level);
    ASSERT_TRUE(OpenRaidList(home));
    for (int i = 0; i < 6; ++i) {
        // At level 9 with {0, 1}, raids 0 and 1 must be pressable and 2 to 5 locked. The button,
        // the lock picture and the slot's own answer are checked apart, so they cannot disagree
        // unnoticed.
        const bool open = std::find(GetParam().open.begin(), GetParam().open.end(), i) != GetParam().open.end();
        EXPECT_EQ(Disabled(Card(i) + "/Choose"), !open) << "raid " << i;
        RaidLevelSlot* slot = Control(Card(i))->GetComponent<RaidLevelSlot>();
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(Shown(slot->nLock), !open) << "raid " << i;
        EXPECT_EQ(slot->locked(), !open) << "raid " << i;
    }
}

// Levels 8 and 9 sit on either side of raid 1's opening; at 14 raid 2 is open and raid 3 still
// locked.
INSTANTIATE_TEST_SUITE_P(Levels, RaidListLockTest,
                         ::testing::Values(OpenCase{8, {0}}, OpenCase{9, {0, 1}}, OpenCase{14, {0, 1, 2}}));

TEST_F(RaidMenuTest, ARaidWithHardReachedWearsFrameOneASkullAndOffersNormalAndHard) {
    // Level 9 is the lowest that works here: at 8 raid 1 is locked and its difficulty choice would
    // not open.
    UIController* home = Home(9, TutType::NONE, [](GameData& d) { d.listRaidProgress[1].mapProgress = 1; });
    ASSERT_TRUE(OpenRaidList(home));
    RaidLevelSlot* slot = Control(Card(1))->GetComponent<RaidLevelSlot>();
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->imgBorder && slot->imgSkull);
    // The frame is indexed by progress itself, the skull by progress minus one, because progress 0
    // wears no skull: progress 1 gives frame 1 and skull 0.
    EXPECT_EQ(slot->imgBorder->sprite, slot->arrBorderSprites[1]);
    EXPECT_TRUE(Shown(slot->imgSkull));
    EXPECT_EQ(slot->imgSkull->sprite, slot->arrSkullSprites[0]);
    RaidLevelSlot* fresh = Control(Card(0))->GetComponent<RaidLevelSlot>();
    EXPECT_EQ(fresh->imgBorder->sprite, fresh->arrBorderSprites[0]);
    EXPECT_FALSE(Shown(fresh->imgSkull));

    ASSERT_TRUE(TapPath(Card(1) + "/Choose"));
    PopupChooseDifficulty* popup = Open<PopupChooseDifficulty>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->mapId, 1);
    // With progress 1, Normal is won and can be replayed, Hard is next, and Nightmare waits for
    // Hard.
    EXPECT_FALSE(Disabled(raid_menu_test::kDifficulty + "Normal"));
    EXPECT_FALSE(Disabled(raid_menu_test::kDifficulty + "Hard"));
    EXPECT_TRUE(Disabled(raid_menu_test::kDifficulty + "Nightmare"));
    // Each shown mark adds one, so a total of 1 together with the first mark shown rules out marks
    // on Hard and Nightmare.
    int won = 0;
    for (auto& mark : popup->arrImgDone) won += Shown(mark);
    EXPECT_EQ(won, 1);
    EXPECT_TRUE(Shown(popup->arrImgDone[0]));
}

TEST_F(RaidMenuTest, ALockedCardTakesNoPressEvenOneThatArrivesAnyway) {
    UIController* home = Home(8);
    ASSERT_TRUE(OpenRaidList(home));
    // The tap may report either result on a disabled button; what matters is that no difficulty
    // choice opens, which the next line checks whatever the tap returned.
    EXPECT_FALSE(TapPath(Card(3) + "/Choose") && Open<PopupChooseDifficulty>() != nullptr);
    EXPECT_EQ(Open<PopupChooseDifficulty>(), nullptr);
    // Straight to the button's action and to the card's handler, past the disabled look.
    EasyButton* choose = Control(Card(3) + "/Choose")->GetComponent<EasyButton>();
    ASSERT_TRUE(choose && choose->act);
    // Calling the action directly skips the button's disabled state, so the refusal has to come
    // from the card's own lock.
    choose->act();
    Control(Card(3))->GetComponent<RaidLevelSlot>()->ChooseDifficulty_OnClick();
    Frame();
    EXPECT_EQ(Open<PopupChooseDifficulty>(), nullptr);
    EXPECT_NE(Open<PopupRaidLevel>(), nullptr);
}

TEST_F(RaidMenuTest, DamagedSavedRaidsShowSaneCardsAndStartNothing) {
    UIController* home = Home(40, TutType::NONE, [](GameData& d) {
        d.listRaidProgress[0].mapProgress = 9;   // past anything a raid can reach
        d.listRaidProgress[1].mapProgress = -2;
        d.listRaidProgress[2].mapId = 17;        // no such raid
        d.listRaidProgress[2].mapName = "";
    });
    ASSERT_TRUE(OpenRaidList(home));
    RaidLevelSlot* past = Control(Card(0))->GetComponent<RaidLevelSlot>();
    // Neither saved number may be used as an index as it stands: 9 ends at the last frame, 2, and
    // -2 at frame 0 without a skull.
    EXPECT_EQ(past->imgBorder->sprite, past->arrBorderSprites[2]);
    RaidLevelSlot* below = Control(Card(1))->GetComponent<RaidLevelSlot>();
    EXPECT_EQ(below->imgBorder->sprite, below->arrBorderSprites[0]);
    EXPECT_FALSE(Shown(below->imgSkull));

    engine::GameObject* unknown = Control(Card(17));
    ASSERT_NE(unknown, nullptr) << "the card is still shown, by its saved id";
    RaidLevelSlot* slot = unknown->GetComponent<RaidLevelSlot>();
    // Level 40 is far above the 14 that already opens raid 2, so this lock comes from the unknown
    // id.
    EXPECT_TRUE(slot->locked());
    EXPECT_TRUE(Disabled(Card(17) + "/Choose"));
    EXPECT_FALSE(Shown(slot->imgBanner)) << "no banner picture for it";
    EXPECT_EQ(LabelText(slot->txtRaid), "RAID 18");

    // Progress 9 reads as every difficulty won; a raid without a level object offers none.
    PopupChooseDifficulty* popup = PopupChooseDifficulty::Show(static_cast<GameDifficulty>(9), 0);
    ASSERT_NE(popup, nullptr);
    // Progress stops at 3, one for each difficulty, which is why all three marks and buttons are
    // expected below.
    EXPECT_EQ(popup->progress(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Shown(popup->arrImgDone[static_cast<size_t>(i)]));
        EXPECT_FALSE(popup->arrButton[static_cast<size_t>(i)]->Disable());
    }
    popup->Hide();
    popup = PopupChooseDifficulty::Show(GameDifficulty::HARD, 17);
    ASSERT_NE(popup, nullptr);
    for (auto& b : popup->arrButton) EXPECT_TRUE(b->Disable());
    // Goes past the disabled buttons, so Choose itself must refuse: no map name is set for a
    // forced start and the popup stays open.
    popup->Choose(0);
    Frame();
    EXPECT_EQ(SaveGame::Get().MapForceStart, "") << "no raid that does not exist is started";
    EXPECT_NE(Open<PopupChooseDifficulty>(), nullptr);
}

}  // namespace
