/*
 * Sets up the home screen, from claiming the running instance to pointing at the tutorial step
 * that is due. Awake takes the instance slot, subscribes to game events and repairs the saved
 * selection; Start hides the in-level widgets, binds the buttons, loads the record and fills the
 * screen from it. The saved record is the state they share, so the steps that read it come after
 * the load. OnDestroy undoes the subscriptions and frees the slot.
 */
#include "home/ui_controller.h"

#include <algorithm>
#include <string>

#include "core/ez.h"
#include "core/manager_event.h"
#include "data/data_use_in_game.h"
#include "data/item_info.h"
#include "engine/core/scene.h"
#include "home/booster_prices.h"
#include "home/home_screens.h"
#include "home/home_tutorial.h"
#include "home/home_unlocks.h"
#include "home/map_progress.h"
#include "home/owned_cosmetics.h"
#include "services/config_sdk.h"
#include "engine/core/engine.h"

namespace Brasswick {
namespace {
// The running game's one UIController, held by its engine.
struct RunningUIController {
    // A handle and not a pointer, so instance() gives null once the controller is gone.
    engine::Handle<UIController> handle;
};
engine::Handle<UIController>& RunningInstance() { return engine::EngineLocal<RunningUIController>().handle; }

// Like the two helpers below, this skips an empty handle, so a scene may leave out widgets it does
// not use.
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* g = object.Get()) g->SetActive(active);
}
void SetButtonActive(const engine::Handle<EasyButton>& button, bool active) {
    if (EasyButton* b = button.Get()) b->gameObject()->SetActive(active);
}
void Bind(const engine::Handle<EasyButton>& button, std::function<void()> action) {
    if (EasyButton* b = button.Get()) b->OnClick(std::move(action));
}
}  // namespace

UIController::UIController() = default;
UIController::~UIController() = default;

UIController* UIController::instance() { return RunningInstance().Get(); }

void UIController::Awake() {
    // The newest controller wins: an older one is destroyed with its whole game object, and the
    // slot passes to this one.
    if (UIController* older = RunningInstance().Get(); older && older != this) engine::Destroy(older->gameObject());
    RunningInstance() = this;
    managerTimer_ = std::make_unique<ManagerTimer>(false, this);
    // Every subscription is registered under this object, which lets OnDestroy drop them all in
    // one call.
    ManagerEvent::RegEvent(EventCMD::EVENT_CALCULATE_PRIZE, this, &UIController::OnGameOver);
    ManagerEvent::RegEvent(EventCMD::EVENT_BONUS_GAME_START, this, &UIController::OnBonusGameStart);
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, this, &UIController::OnGameStart);
    ManagerEvent::RegEvent(EventCMD::EVENT_RAID_CHANGE_WAVE, this, &UIController::OnRaidWaveChange);
    ManagerEvent::RegEvent(EventCMD::EVENT_RAID_START, this, &UIController::OnRaidStart);
    ManagerEvent::RegEvent(EventCMD::EVENT_RAID_SKILL_PROGRESS, this, &UIController::OnRaidSkillProgress);
    ManagerEvent::RegEvent(EventCMD::EVENT_OPEN_SKILL_POPUP, this, &UIController::OnOpenSkillPopup);
    ManagerEvent::RegEvent(EventCMD::EVENT_REWARD_RAID_OVER, this, &UIController::OnRewardRaidOver);
    ManagerEvent::RegEvent(EventCMD::EVENT_BONUS_OVER, this, &UIController::OnBonusOver);
    ManagerEvent::RegEvent(EventCMD::EVENT_BOSS_HEALTH, this, &UIController::OnBossHealth);
    ManagerEvent::RegEvent(EventCMD::EVENT_SHOW_EQUIPMENT_TUT, this, &UIController::OnEquipmentTutStart);

    // Before any level or squad starts reading them: a damaged record must not select an item
    // that does not exist.
    if (!DataUseInGame::gameData()) DataUseInGame::LoadData();
    {
        // The item counts are the limits for the saved ids; if the item list cannot be loaded,
        // kUnknownCount is passed in their place.
        const auto items = SkinShopItems::Load();
        const int bodies = items ? static_cast<int>(items->listInfoBody.size()) : OwnedCosmetics::kUnknownCount;
        const int heads = items ? static_cast<int>(items->listInfoHead.size()) : OwnedCosmetics::kUnknownCount;
        // The record is written back only when the repair reports a change.
        if (OwnedCosmetics::RepairSelection(*DataUseInGame::gameData(), bodies, heads)) DataUseInGame::SaveData();
    }
}

void UIController::OnDestroy() {
    // The bus must not keep calling a destroyed controller.
    ManagerEvent::RemoveEventsOf(this);
    // A controller that was replaced in Awake must not clear the slot its successor now holds.
    if (RunningInstance().Get() == this) RunningInstance().Reset();
}

void UIController::Start() {
    // References set in the scene win; the canvas and joystick are searched for only when their
    // fields are empty.
    if (!canvas) canvas = gameObject()->GetComponentInParent<engine::Canvas>(true);
    if (!joystick && !joystickObject.empty())
        if (engine::GameObject* g = engine::FindObject(joystickObject)) joystick = g->GetComponent<engine::FloatingJoystick>();
    // In-level widgets start hidden and nDisplay shown, whatever state the scene left them in.
    SetActive(nBossHp, false);
    SetActive(nTempShadow, false);
    SetActive(nTutorial, false);
    SetActive(nTimebar, false);
    SetActive(nWave, false);
    SetActive(nRaidSkillLevel, false);
    if (RaidProgressCounter* strip = raidProgress.Get()) strip->gameObject()->SetActive(false);
    SetActive(nInLevelBar, false);
    if (engine::FloatingJoystick* stick = joystick.Get()) stick->gameObject()->SetActive(false);
    SetActive(nDisplay, true);

    BindButtons();

    SetActive(panelEquipment, false);
    SetActive(panelProgress, false);
    DataUseInGame::LoadData();
    // Taken after the load, so the reference cannot point at a record the load has replaced.
    const GameData& data = *DataUseInGame::gameData();

    SetButtonActive(btnWar, HomeUnlocks::WarButton(data.userLevel));
    SetActive(nWarDisabled, HomeUnlocks::WarLocked(data.userLevel));
    SetActive(nChooseLevel, false);
    // Has to follow the level checks above: run earlier, its hiding of btnWar and nWarDisabled
    // could be undone by them.
    HideMissingScreens();

    GetUserData();
    if (MapProgress* strip = panelNode.Get()) strip->Init(data.userLevel);
    // The tutorial gets its manager before ShowStartTutorial asks for a step.
    HomeTutorial::Init(managerTutorial.Get());

    ApplySquadBoosterCap();
    ShowStartTutorial(data);
    ConfigSDK::instance().currLevel = data.userLevel;
}

void UIController::BindButtons() {
    Bind(btnStart, [this] { StartGame(); });
    Bind(btnSetting, [this] { Setting_OnClick(); });
    Bind(btnStore, [this] { Store_OnClick(); });
    Bind(btnShop, [this] { Shop_OnClick(); });
    Bind(btnQuest, [this] { Quest_OnClick(); });
    Bind(btnEquipment, [this] { Equipment_OnClick(); });
    // The three boosters share one handler, told apart by the constant passed to it.
    Bind(btnBooster1, [this] { Booster_OnClick(BoosterPrices::kDamage); });
    Bind(btnBooster2, [this] { Booster_OnClick(BoosterPrices::kHealth); });
    Bind(btnBooster3, [this] { Booster_OnClick(BoosterPrices::kSquadMember); });
    Bind(btnBattlePass, [this] { BattlePass_OnClick(); });
    Bind(btnWar, [this] { War_OnClick(); });
}

// This only hides: a flag that is on leaves its button as the scene or the level checks set it.
// Where a button has a notice mark or a locked picture, that goes too, so none is left without its
// button.
void UIController::HideMissingScreens() {
    if (!HomeScreens::kChestStore) SetButtonActive(btnStore, false);
    if (!HomeScreens::kSkinShop) {
        SetButtonActive(btnShop, false);
        SetActive(imgNotice, false);
    }
    if (!HomeScreens::kEquipment) SetButtonActive(btnEquipment, false);
    if (!HomeScreens::kGameModes) {
        SetButtonActive(btnWar, false);
        SetActive(nWarDisabled, false);
    }
    if (!HomeScreens::kDailyQuests) {
        SetButtonActive(btnQuest, false);
        SetActive(nQuestNoti, false);
    }
    if (!HomeScreens::kBattlePass) SetButtonActive(btnBattlePass, false);
    if (!HomeScreens::kSettings) SetButtonActive(btnSetting, false);
}

// Needs a loaded record, since gameData() is used without a check. It rebuilds both owned lists
// from the saved text, so calling it again picks up changes to the record.
void UIController::GetUserData() {
    const GameData& data = *DataUseInGame::gameData();
    const auto items = SkinShopItems::Load();
    const int bodies = items ? static_cast<int>(items->listInfoBody.size()) : OwnedCosmetics::kUnknownCount;
    const int heads = items ? static_cast<int>(items->listInfoHead.size()) : OwnedCosmetics::kUnknownCount;
    // The item count goes along as the limit for the ids, and the last argument names the field
    // being read.
    listBodyHaving = OwnedCosmetics::ParseIds(data.havingBody, bodies, "UIController: havingBody");
    listHeadHaving = OwnedCosmetics::ParseIds(data.havingHead, heads, "UIController: havingHead");
    // The default body is everyone's, whatever the record says.
    if (std::find(listBodyHaving.begin(), listBodyHaving.end(), OwnedCosmetics::kDefaultBody) == listBodyHaving.end())
        listBodyHaving.insert(listBodyHaving.begin(), OwnedCosmetics::kDefaultBody);

    // Started after both lists are complete, so neither the routine nor the refreshes below can
    // see them half filled.
    StartRoutine(ShowUI());
    CheckNotice();
    UpdateCoinAndTicket();
    UpdateBooster();
}

// Shows at most one step and leaves currentTut as it is, so a step whose conditions are not met
// stays due for a later visit.
void UIController::ShowStartTutorial(const GameData& data) {
    // The level limits differ: at level 5, OPEN_RAID (4 and up) can be shown but WAR (6 and up)
    // cannot.
    switch (data.currentTut) {
        case TutType::GAME_START:
            if (btnStart) HomeTutorial::Show(TutType::GAME_START, btnStart->gameObject());
            break;
        case TutType::UPGRADE:
            if (btnBooster3) HomeTutorial::Show(TutType::UPGRADE, btnBooster3->gameObject());
            break;
        case TutType::WAR:
            // The step leads on to the battle-royale choice: not pointed at while that is not offered.
            if (HomeScreens::kBattleRoyale && data.userLevel > 5 && btnWar)
                HomeTutorial::Show(TutType::WAR, btnWar->gameObject());
            break;
        case TutType::OPEN_RAID:
            if (data.userLevel >= 4 && btnWar) HomeTutorial::Show(TutType::OPEN_RAID, btnWar->gameObject());
            break;
        // Any other saved step gets no pointer from here.
        default:
            break;
    }
}

}  // namespace Brasswick
