// Currency labels, the quest and skin-shop markers, and the buttons that open other screens.
#include "core/ez.h"
#include "data/achievement_data.h"
#include "data/data_use_in_game.h"
#include "home/home_screens.h"
#include "home/home_tutorial.h"
#include "home/number_text.h"
#include "home/popup_choose_game_mode.h"
#include "home/ui_controller.h"

namespace Brasswick {
namespace {
// Adds `amount` to the number a label shows; a label holding no number starts from `fallback`.
void AddToLabel(engine::Label* label, int amount, long long fallback) {
    // Works on the displayed number and leaves the saved balance alone. A label showing 1250 with
    // an amount of 100 goes to 1350; a negative amount lowers it. The fallback is used only when
    // the text does not parse.
    if (!label) return;
    const long long shown = NumberText::Parse(label->text()).value_or(fallback);
    label->SetText(NumberText::Grouped(shown + amount));
}
void NotInThisBuild(const char* screen) {
    Ez::LogError(std::string("UIController: the ") + screen + " screen is not in this build");
}
}  // namespace

// Sets both labels from the saved balances, replacing whatever UpdateCoinByAmount and
// UpdateDiamondByAmount have added on screen.
void UIController::UpdateCoinAndTicket() {
    const GameData& data = *DataUseInGame::gameData();
    if (txtCoin) txtCoin->SetText(NumberText::Grouped(data.userGold));
    if (txtDiamond) txtDiamond->SetText(NumberText::Grouped(data.userDiamond));
}

// Moves the label by a step, so it can run apart from userGold until UpdateCoinAndTicket sets it
// again.
void UIController::UpdateCoinByAmount(int amount) {
    AddToLabel(txtCoin.Get(), amount, DataUseInGame::gameData()->userGold);
}

void UIController::UpdateDiamondByAmount(int amount) {
    AddToLabel(txtDiamond.Get(), amount, DataUseInGame::gameData()->userDiamond);
}

void UIController::ReloadBattlePassLevel() {
    if (txtBattlePass) txtBattlePass->SetText(std::to_string(DataUseInGame::gameData()->currentBPLevel));
}

void UIController::TriggerNoti() {
    engine::GameObject* marker = nQuestNoti.Get();
    if (!marker) return;
    const GameData& data = *DataUseInGame::gameData();
    // One quest that has reached its goal but is not yet complete is enough: progress 5 of 5
    // counts, 4 of 5 does not. Finding it ends the method, so achievements are not looked at in
    // that case.
    for (const Quest& q : data.questStats.listQuest)
        if (!q.isComplete && q.currentProgress >= q.requiredProgress) {
            marker->SetActive(true);
            return;
        }
    if (marker->activeSelf()) {
        marker->SetActive(false);
        return;
    }
    bool claimable = false;
    // An achievement counts once its progress reaches REQUIRED, and stops counting when it is
    // claimed.
    for (const Achievement& a : data.listAchievement)
        if (!a.isClaimed && a.currentProgress >= a.data.REQUIRED) claimable = true;
    marker->SetActive(claimable);
}

void UIController::CheckNotice() {
    // Nothing in the skin shop can be reported until it exists.
    if (engine::GameObject* g = imgNotice.Get()) g->SetActive(false);
}

// Levels and balances may have changed while the home screen was away, so its labels and booster
// looks are rebuilt from the saved data.
void UIController::ReturnHome() {
    if (engine::Canvas* c = canvas.Get()) c->renderMode = engine::CanvasRenderMode::Overlay;
    UpdateCoinAndTicket();
    UpdateBooster();
}

void UIController::Quest_OnClick() {
    // The hint goes before the build check, so pressing the button ends the pointer whether or not
    // the screen exists.
    HomeTutorial::Hide(TutType::QUEST_OPEN);
    if (!HomeScreens::kDailyQuests) NotInThisBuild("daily quests");
}

// Two tutorial steps point at this button, and only the current one is hidden. That happens before
// the build check, so the pointer goes even if the popup cannot open.
void UIController::War_OnClick() {
    const TutType tut = DataUseInGame::gameData()->currentTut;
    if (tut == TutType::WAR)
        HomeTutorial::Hide(TutType::WAR);
    else if (tut == TutType::OPEN_RAID)
        HomeTutorial::Hide(TutType::OPEN_RAID);
    if (!HomeScreens::kGameModes) {
        NotInThisBuild("game mode");
        return;
    }
    PopupChooseGameMode::Show();
}

void UIController::Store_OnClick() {
    HomeTutorial::Hide(TutType::GACHA_OPEN);
    if (!HomeScreens::kChestStore) NotInThisBuild("chest store");
}

// Opening equipment and merging weapons share this button as their target, so both hints are
// cleared without checking which is current.
void UIController::Equipment_OnClick() {
    HomeTutorial::Hide(TutType::EQUIPMENT_OPEN);
    HomeTutorial::Hide(TutType::MERGE_WEAPON_OPEN);
    // The build flag alone is not enough: the panel handle must also be set, since it is used
    // directly below.
    if (!HomeScreens::kEquipment || !panelEquipment) {
        NotInThisBuild("equipment");
        return;
    }
    panelEquipment->SetActive(true);
}

void UIController::Shop_OnClick() {
    if (!HomeScreens::kSkinShop || !shopPanel) NotInThisBuild("skin shop");
}

void UIController::Setting_OnClick() {
    if (!HomeScreens::kSettings) NotInThisBuild("settings");
}

void UIController::BattlePass_OnClick() {
    if (!HomeScreens::kBattlePass) NotInThisBuild("battle pass");
}

}  // namespace Brasswick
