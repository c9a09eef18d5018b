#pragma once
// The home screen of "Gameplay" and the in-level widgets laid over the level: currencies, level
// and battle-pass labels, the level strip, the start button, the three boosters, the buttons of the
// other home screens, and while a level runs the joystick, bonus timer, raid wave banner, wave strip and
// skill gauge, boss health bar and first-level hint. One per scene; the newest replaces an older one.
#include <memory>
#include <string>
#include <vector>

#include "core/easy_button.h"
#include "core/manager_timer.h"
#include "core/my_event.h"
#include "data/tut_type.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "home/raid_progress_counter.h"

namespace Brasswick {

class MapProgress;
class GameData;

class UIController : public engine::Component {
public:
    // Anchored x the side buttons slide to, and how long they take.
    static constexpr float kSideButtonLeftX = -95.0f;
    static constexpr float kSideButtonRightX = 95.0f;
    static constexpr float kBattlePassX = 77.0f;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr float kShowUiDelay = 0.2f;
    static constexpr const char* kBonusTimerKey = "Loading";

    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::GameObject> imgNotice, nDisplay, nTimebar, nWave, nRaidSkillLevel, nTutorial, nTempShadow,
        nBossHp, nWarDisabled, nSafeArea, nQuestNoti, nChooseLevel;
    engine::Handle<EasyButton> btnSetting, btnStore, btnShop, btnEquipment, btnStart, btnBooster1, btnBooster2, btnBooster3,
        btnWar, btnQuest, btnBattlePass;
    engine::Handle<engine::Label> txtCoin, txtLevel, txtBattlePass, txtWave, txtTime, txtDiamond, txtHp;
    std::vector<engine::Handle<engine::Label>> listLevelBooster, listValueBooster;
    std::vector<engine::Handle<engine::GameObject>> listValueFree, listValueMax;
    std::vector<engine::Handle<engine::Image>> arrImgBoosterCurrency;
    std::vector<std::string> arrSprBoosterCurrency;  // [0] coin, [1] advert
    engine::Handle<engine::GameObject> shopPanel, panelEquipment, panelProgress, panelLoading, managerTutorial;
    engine::Handle<MapProgress> panelNode;
    engine::Handle<RaidProgressCounter> raidProgress;  // the raid's wave strip, shown while a raid runs
    engine::Handle<engine::FloatingJoystick> joystick;
    engine::Handle<engine::Image> imgTimeValue, imgBossHpValue, imgSkillLevelValue;
    engine::Handle<engine::GameObject> mainCam;
    // The scene's joystick by name, when `joystick` is not set in the same document.
    std::string joystickObject = "Joystick";
    // The bar over a running level (InfoBar): shown when the level starts.
    engine::Handle<engine::GameObject> nInLevelBar;
    float time = 60.0f;  // seconds of a bonus level
    bool isInRaid = false;

    std::vector<int> listBodyHaving, listHeadHaving;

    template <class F>
    void Fields(F& f) {
        f("canvas", canvas);
        f("imgNotice", imgNotice);
        f("nDisplay", nDisplay);
        f("nTimebar", nTimebar);
        f("nWave", nWave);
        f("nRaidSkillLevel", nRaidSkillLevel);
        f("nTutorial", nTutorial);
        f("nTempShadow", nTempShadow);
        f("nBossHp", nBossHp);
        f("nWarDisabled", nWarDisabled);
        f("nSafeArea", nSafeArea);
        f("nQuestNoti", nQuestNoti);
        f("nChooseLevel", nChooseLevel);
        f("btnSetting", btnSetting);
        f("btnStore", btnStore);
        f("btnShop", btnShop);
        f("btnEquipment", btnEquipment);
        f("btnStart", btnStart);
        f("btnBooster1", btnBooster1);
        f("btnBooster2", btnBooster2);
        f("btnBooster3", btnBooster3);
        f("btnWar", btnWar);
        f("btnQuest", btnQuest);
        f("btnBattlePass", btnBattlePass);
        f("txtCoin", txtCoin);
        f("txtLevel", txtLevel);
        f("txtBattlePass", txtBattlePass);
        f("txtWave", txtWave);
        f("txtTime", txtTime);
        f("txtDiamond", txtDiamond);
        f("txtHp", txtHp);
        f("listLevelBooster", listLevelBooster);
        f("listValueBooster", listValueBooster);
        f("listValueFree", listValueFree);
        f("listValueMax", listValueMax);
        f("arrImgBoosterCurrency", arrImgBoosterCurrency);
        f("arrSprBoosterCurrency", arrSprBoosterCurrency);
        f("shopPanel", shopPanel);
        f("panelEquipment", panelEquipment);
        f("panelProgress", panelProgress);
        f("panelLoading", panelLoading);
        f("managerTutorial", managerTutorial);
        f("panelNode", panelNode);
        f("raidProgress", raidProgress);
        f("joystick", joystick);
        f("imgTimeValue", imgTimeValue);
        f("imgBossHpValue", imgBossHpValue);
        f("imgSkillLevelValue", imgSkillLevelValue);
        f("mainCam", mainCam);
        f("joystickObject", joystickObject);
        f("nInLevelBar", nInLevelBar);
        f("time", time);
    }

    UIController();
    ~UIController() override;

    static UIController* instance();

    // Currencies.
    void UpdateCoinAndTicket();
    void UpdateCoinByAmount(int amount);
    void UpdateDiamondByAmount(int amount);
    void ReloadBattlePassLevel();

    // Boosters.
    void UpdateBooster();
    void ReloadBoosterPrice();
    void Booster_OnClick(int index);
    void UpgradeOnBoosterClick(int index);
    // Coins the next purchase of booster `index` costs now (0 during the upgrade tutorial step).
    int BoosterPrice(int index) const;

    // Starting the level and the in-level widgets.
    void StartGame();
    void OnGameStart(const EventPayload& payload);
    void OnBonusGameStart(const EventPayload& payload);
    // Payload: the raid's RaidMapData. Shows the wave and, as a new wave comes, its banner.
    void OnRaidWaveChange(const EventPayload& payload);
    // The level's state as it changes, shown here: level code never writes these widgets.
    // Payload: RaidStartData.
    void OnRaidStart(const EventPayload& payload);
    // Payload: the skill gauge's fill (float).
    void OnRaidSkillProgress(const EventPayload& payload);
    void OnOpenSkillPopup(const EventPayload& payload);
    // Payload: whether the chosen raid was won (bool).
    void OnRewardRaidOver(const EventPayload& payload);
    void OnBonusOver(const EventPayload& payload);
    // Payload: BossHealthUpdate.
    void OnBossHealth(const EventPayload& payload);
    void OnGameOver(const EventPayload& payload);
    void OnEquipmentTutStart(const EventPayload& payload);
    // "Timer: <seconds>" (halves to even) and the fill, for `remaining` of `total` seconds.
    void ShowBonusTime(double remaining, double total);

    // Markers and the buttons of other screens.
    void TriggerNoti();
    void CheckNotice();
    void ReturnHome();
    void Quest_OnClick();
    void War_OnClick();
    void Store_OnClick();
    void Equipment_OnClick();
    void Shop_OnClick();
    void Setting_OnClick();
    void BattlePass_OnClick();

    ManagerTimer& managerTimer() { return *managerTimer_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    unsigned frameHooks() const override { return 0; }

private:
    void BindButtons();
    void GetUserData();
    void ShowStartTutorial(const GameData& data);
    engine::Routine ShowUI();
    // Slides a side button in, then runs `arrived`.
    void SlideIn(EasyButton* button, float x, std::function<void()> arrived);
    void ShowJoystick();
    // The first-level hint goes once the player steers.
    engine::Routine HideHintOnFirstMove();
    void ApplySquadBoosterCap();
    void HideTempShadow();
    // The buttons of screens this build does not have are hidden rather than left dead.
    void HideMissingScreens();
    // A won raid's strip shows the finish reached.
    void ShowRaidFinished();

    std::unique_ptr<ManagerTimer> managerTimer_;
    bool levelStarted_ = false;
    long long shownTimerSeconds_ = -1;  // what the bonus timer label shows  // the start sound of this level has played
};

}  // namespace Brasswick
