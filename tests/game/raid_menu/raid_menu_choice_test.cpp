// Choosing a raid and a difficulty: the payload of EVENT_CHOOSE_RAID, the forced raid the level
// loader reloads into, the interstitials the raid list asks for, and the presses that must not
// start anything.
#include <gtest/gtest.h>

#include "core/save_game.h"
#include "levels/manager_gameplay.h"
#include "levels/map_raid.h"
#include "levels/open_raid_data.h"
#include "raid_menu_fixture.h"

namespace {
using namespace Brasswick;
using raid_menu_test::Card;
using raid_menu_test::kDifficulty;
using raid_menu_test::kRaidList;
using raid_menu_test::RaidMenuTest;

class RaidChoiceTest : public RaidMenuTest {
protected:
    // Home at level 9 with raid 1 won on NORMAL, its difficulty popup open.
    void OpenDifficultyOfRaidOne() {
        UIController* home = Home(9, TutType::NONE, [](GameData& d) { d.listRaidProgress[1].mapProgress = 1; });
        ASSERT_TRUE(OpenRaidList(home));
        ASSERT_TRUE(TapPath(Card(1) + "/Choose"));
        ASSERT_NE(Open<PopupChooseDifficulty>(), nullptr);
    }
    int Interstitials(const char* where) const { return ads->Count(std::string("show:interstitial:") + where); }
};

TEST_F(RaidChoiceTest, ChoosingHardReloadsIntoThatRaidWithItsChest) {
    OpenDifficultyOfRaidOne();
    Tap(*Control(kDifficulty + "Hard"));
    // The level loader took the choice and asked for the reload, which happened at the frame's end.
    EXPECT_EQ(SaveGame::Get().MapForceStart, "mapRaid1");
    EXPECT_EQ(SaveGame::Get().MapForceStartID, 1);
    EXPECT_EQ(SaveGame::Get().diff, GameDifficulty::HARD);
    Frame();
    ManagerGameplay* manager = ManagerGameplay::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->loadedChoice().path, "Map/mapRaid1");
    auto* raid = dynamic_cast<MapRaid*>(manager->mapData.Get());
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->difficulty, GameDifficulty::HARD);
    EXPECT_TRUE(raid->hasChestReward);
    EXPECT_EQ(data().userLevel, 9) << "a raid from the menu is no level of the rotation";
}

TEST_F(RaidChoiceTest, TheChoiceAsksForTheChooseInterstitialAndClosesTheList) {
    MakeAds();
    OpenDifficultyOfRaidOne();
    ads->interstitialReady = true;
    Tap(*Control(kDifficulty + "Normal"));
    // Heard although the level loader empties the bus for its reload.
    EXPECT_EQ(Interstitials(AdPlacement::chooseraidlevel), 1);
    EXPECT_EQ(Interstitials(AdPlacement::turnoffraid), 0) << "the pacing gap holds the close's one back";
}

TEST_F(RaidChoiceTest, ClosingTheListAsksForTheTurnOffInterstitial) {
    MakeAds();
    UIController* home = Home(9);
    ASSERT_TRUE(OpenRaidList(home));
    ads->interstitialReady = true;
    ASSERT_TRUE(TapPath(kRaidList + "Close"));
    EXPECT_EQ(Open<PopupRaidLevel>(), nullptr);
    EXPECT_EQ(Interstitials(AdPlacement::turnoffraid), 1);
    EXPECT_EQ(Interstitials(AdPlacement::chooseraidlevel), 0);
}

TEST_F(RaidChoiceTest, ALockedDifficultyTakesNoPressEvenOneThatArrivesAnyway) {
    OpenDifficultyOfRaidOne();
    EXPECT_TRUE(Disabled(kDifficulty + "Nightmare"));
    Tap(*Control(kDifficulty + "Nightmare"));
    Open<PopupChooseDifficulty>()->Choose(2);
    EasyButton* nightmare = Control(kDifficulty + "Nightmare")->GetComponent<EasyButton>();
    ASSERT_TRUE(nightmare && nightmare->act);
    nightmare->act();
    Frame();
    EXPECT_EQ(SaveGame::Get().MapForceStart, "");
    EXPECT_NE(Open<PopupChooseDifficulty>(), nullptr);
    EXPECT_NE(Open<PopupRaidLevel>(), nullptr);
}

// Outside "Gameplay" nothing reloads, so the payload itself can be heard.
class RaidChoiceDemoTest : public RaidMenuTest {};

TEST_F(RaidChoiceDemoTest, TheChoiceRaisesItsDifficultyAndMapOnceAndCloses) {
    engine::SceneManager::LoadScene("RaidMenuDemoDifficulty");
    Frame();
    Frame();
    auto& chosen = Listen(EventCMD::EVENT_CHOOSE_RAID);
    PopupChooseDifficulty* popup = Open<PopupChooseDifficulty>();
    ASSERT_NE(popup, nullptr);
    Wait(0.3);
    Tap(*Control(kDifficulty + "Hard"));
    popup->Choose(1);  // a second press on the closed popup
    ASSERT_EQ(chosen.size(), 1u);
    const OpenRaidData* raid = std::any_cast<OpenRaidData>(&chosen[0]);
    ASSERT_NE(raid, nullptr);
    EXPECT_EQ(raid->difficulty, GameDifficulty::HARD);
    EXPECT_EQ(raid->mapId, 1);
    EXPECT_EQ(Open<PopupChooseDifficulty>(), nullptr);
}

}  // namespace
