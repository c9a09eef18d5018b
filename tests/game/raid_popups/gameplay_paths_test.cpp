// In the real "Gameplay" scene the raid popups sit where the bot taps them, and a reload with
// the skill choice open starts at normal speed.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/ui/tap.h"
#include "home/popup_raid_chest.h"
#include "home/popup_raid_skill.h"
#include "home/popup_victory.h"
#include "home_fixture.h"

using namespace Brasswick;
using home_test::HomeTest;

namespace {

// Finds controls by their full canvas path in the loaded scene and taps them there. The first test
// plays a chain: a skill is chosen, the victory popup is continued, and that leads to the chest,
// which is turned and claimed. Frames run between a tap and the next lookup so that the popups can
// follow. The second test is about the time scale, which the skill choice sets to 0 and which has
// to be 1 again after a reload.
engine::GameObject* At(const std::string& path) { return engine::Ui::FindByPath(path); }

TEST_F(HomeTest, TheRaidPopupsSitWhereTheBotTapsThem) {
    ASSERT_NE(OpenHome(), nullptr);
    ASSERT_NE(PopupRaidSkill::Show(), nullptr);
    Frame();
    const std::string skill = "Canvas/ManagerPopup/PopupRaidSkill(Clone)";
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* card = At(skill + "/Cards/Card" + std::to_string(i));
        ASSERT_NE(card, nullptr) << i;
        // The card itself must carry the button, because the tap goes to the card's path and not
        // to a child.
        EXPECT_NE(card->GetComponent<EasyButton>(), nullptr);
    }
    ASSERT_NE(At(skill + "/ReRoll"), nullptr);
    EXPECT_EQ(engine::Ui::Tap(*At(skill + "/Cards/Card1")), engine::TapResult::Tapped);
    Frame();
    Frame();
    // The skill popup had stopped the game, and choosing a card has to set it running again.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    ASSERT_NE(PopupVictory::Show(true), nullptr);
    Frame();
    engine::GameObject* next = At("Canvas/ManagerPopup/PopupVictory(Clone)/Continue");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(engine::Ui::Tap(*next), engine::TapResult::Tapped);
    Frame();
    Frame();
    // The chest is not opened by the test; it has to appear as a result of tapping Continue on the
    // victory popup.
    const std::string chest = "Canvas/ManagerPopup/PopupRaidChest(Clone)";
    for (int i = 0; i < 3; ++i) {
        const std::string card = chest + "/Cards/Card" + std::to_string(i);
        ASSERT_NE(At(card + "/Open"), nullptr) << card;
        // Get is hidden while the free turn is left, so this asks only that it can be found, not
        // that it is shown.
        ASSERT_NE(At(card + "/Get"), nullptr) << card;
    }
    // A card has to be turned first, since the chest's Continue stays hidden until then.
    EXPECT_EQ(engine::Ui::Tap(*At(chest + "/Cards/Card0/Open")), engine::TapResult::Tapped);
    Frame();
    Frame();
    engine::GameObject* claim = At(chest + "/Continue");
    ASSERT_NE(claim, nullptr);
    EXPECT_EQ(engine::Ui::Tap(*claim), engine::TapResult::Tapped);
}

TEST_F(HomeTest, ReloadingGameplayWithTheSkillChoiceOpenStartsAtNormalSpeed) {
    ASSERT_NE(OpenHome(), nullptr);
    ASSERT_NE(PopupRaidSkill::Show(), nullptr);
    Frame();
    // Proves that the game really is stopped before the reload; otherwise the final check would
    // pass without showing anything.
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    // Loaded with the popup still open, so no skill choice has put the speed back beforehand.
    engine::SceneManager::LoadScene("Gameplay");
    Frame();
    Frame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    ASSERT_NE(UIController::instance(), nullptr);
}

}  // namespace
