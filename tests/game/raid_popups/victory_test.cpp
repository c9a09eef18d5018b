// The end of a raid from the raid menu: the victory or defeat picture; continue opens the chest
// after a win and clears the game and reloads the scene after a defeat, once per opening.
#include <gtest/gtest.h>

#include "home/popup_raid_chest.h"
#include "home/popup_victory.h"
#include "raid_popups_fixture.h"

using namespace Brasswick;
using raid_popups_test::kPopups;
using raid_popups_test::RaidPopupsTest;

namespace {

const std::string kVictory = std::string(kPopups) + "PopupVictory(Clone)";
const std::string kChest = std::string(kPopups) + "PopupRaidChest(Clone)";

using VictoryTest = RaidPopupsTest;

TEST_F(VictoryTest, ThePictureAndTitleFollowTheResult) {
    for (bool won : {true, false, true}) {
        PopupVictory* p = PopupVictory::Show(won);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->imgResult->sprite, won ? "Sprites/Results/Win" : "Sprites/Results/Lose");
        EXPECT_EQ(p->txtResult->text(), won ? "VICTORY!" : "DEFEAT");
        EXPECT_TRUE(Shown(kVictory + "/Continue"));
        p->Hide();
    }
}

TEST_F(VictoryTest, ContinueAfterAWinOpensTheChestOnce) {
    ASSERT_NE(PopupVictory::Show(true), nullptr);
    Frame();
    const int builds = arenaBuilds;
    ASSERT_TRUE(Tap(kVictory + "/Continue"));
    EXPECT_TRUE(Shown(kChest)) << "the raid chest is open";
    EXPECT_FALSE(Shown(kVictory));
    EXPECT_EQ(arenaBuilds, builds) << "no reload before the chest is claimed";

    // A second press of the same opening opens no second chest.
    auto* victory = Find(kVictory)->GetComponent<PopupVictory>();
    victory->gameObject()->SetActive(true);
    victory->Continue_OnClick();
    int chests = 0;
    for (const auto& h : ManagerPopup::Instance()->listPopup()) chests += dynamic_cast<PopupRaidChest*>(h.Get()) != nullptr;
    EXPECT_EQ(chests, 1);
}

TEST_F(VictoryTest, ContinueAfterADefeatClearsTheGameAndReloadsTheScene) {
    ASSERT_NE(PopupVictory::Show(false), nullptr);
    Frame();
    data().userGold = 4321;  // unsaved: the defeat pays nothing and saves nothing
    auto& heard = Listen(EventCMD::EVENT_GAME_START);
    const int builds = arenaBuilds;
    ASSERT_TRUE(Tap(kVictory + "/Continue"));
    EXPECT_EQ(arenaBuilds, builds + 1);
    EXPECT_FALSE(Shown(kChest));
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    EXPECT_TRUE(heard.empty()) << "the bus was cleared before the reload";
    auto stored = Stored();
    EXPECT_TRUE(!stored || stored->userGold != 4321);
}

}  // namespace
