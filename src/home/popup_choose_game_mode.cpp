/*
 * Offers the two game modes and leads on to the raid list. Show opens the popup and Init wires the
 * buttons once, then sets the battle royale button from the build flag and the player's level.
 * Each handler closes the popup and ends its own tutorial step; the raid handler then opens
 * PopupRaidLevel.
 */
#include "home/popup_choose_game_mode.h"

#include "core/ez.h"
#include "core/manager_popup.h"
#include "data/data_use_in_game.h"
#include "home/home_screens.h"
#include "home/popup_raid_level.h"
#include "home/popup_raid_level_tutorial.h"

namespace Brasswick {

PopupChooseGameMode* PopupChooseGameMode::Show() {
    PopupChooseGameMode* p = ManagerPopup::ShowPopup<PopupChooseGameMode>();
    if (p) p->Init();
    return p;
}

void PopupChooseGameMode::Init() {
    Popup::Init();
    // The popup is initialised on each Show, but its click handlers are set only the first time.
    if (!bound_) {
        bound_ = true;
        const engine::Handle<PopupChooseGameMode> self(this);
        if (EasyButton* b = btnJoinBR.Get()) b->OnClick([self] {
            if (PopupChooseGameMode* p = self.Get()) p->JoinBR_OnClick();
        });
        if (EasyButton* b = btnJoinRaid.Get()) b->OnClick([self] {
            if (PopupChooseGameMode* p = self.Get()) p->JoinRaid_OnClick();
        });
    }
    if (!DataUseInGame::gameData()) DataUseInGame::LoadData();
    const GameData& data = *DataUseInGame::gameData();
    if (EasyButton* br = btnJoinBR.Get()) {
        br->gameObject()->SetActive(HomeScreens::kBattleRoyale);
        // Level 5 leaves the button disabled and level 6 enables it.
        br->SetDisable(data.userLevel < kBattleRoyaleLevel);
    }
    if (data.currentTut == TutType::WAR && data.userLevel >= kBattleRoyaleLevel && btnJoinBR)
        RaidMenuTutorial::Show(TutType::WAR, btnJoinBR->gameObject());
    if (data.currentTut == TutType::OPEN_RAID && btnJoinRaid)
        RaidMenuTutorial::Show(TutType::CHOOSE_RAID_MODE, btnJoinRaid->gameObject());
}

void PopupChooseGameMode::JoinBR_OnClick() {
    EasyButton* br = btnJoinBR.Get();
    // The disabled flag carries the level check made in Init. The active check turns away a press
    // that arrives after the popup has closed.
    if (!HomeScreens::kBattleRoyale || !br || br->Disable() || !gameObject()->activeSelf()) {
        Ez::Log("PopupChooseGameMode: the battle royale is not open; the press does nothing");
        return;
    }
    Hide();
    if (DataUseInGame::gameData()->currentTut == TutType::WAR) RaidMenuTutorial::Hide(TutType::WAR);
    Ez::LogError("PopupChooseGameMode: the battle royale screen is not in this build");
}

void PopupChooseGameMode::JoinRaid_OnClick() {
    // Once the popup is hidden, a repeated press must not open the raid list again.
    if (!gameObject()->activeSelf()) return;
    Hide();
    if (DataUseInGame::gameData()->currentTut == TutType::OPEN_RAID) RaidMenuTutorial::Hide(TutType::CHOOSE_RAID_MODE);
    PopupRaidLevel::Show();
}

}  // namespace Brasswick
