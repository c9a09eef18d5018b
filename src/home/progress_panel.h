#pragma once
// The level results panel: the win or loss picture, the base prize, and a needle sweeping a dial of
// multiplier zones. The player watches a rewarded video for the prize times the zone under the
// needle, or declines for the base prize and an interstitial. Either way the reward is saved at
// once and the panel goes home by reloading "Gameplay". One per scene, inactive until a level ends.
#include <string>
#include <vector>

#include "core/easy_button.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_types.h"
#include "home/results_reward_type.h"

namespace Brasswick {

namespace Results {
class Counters;
}

class ProgressPanel : public engine::Component {
public:
    static constexpr float kSweepDegrees = 140.0f;
    static constexpr float kSweepSeconds = 2.0f;
    static constexpr int kMinFlyingRewards = 12, kMaxFlyingRewards = 15;
    static constexpr float kOpenFromScale = 0.8f, kOpenSeconds = 0.25f;

    engine::Handle<engine::GameObject> imgArrow;  // the needle; only its z rotation matters
    std::vector<std::string> arrResultSprite;     // [0] won (or first place), [1] otherwise
    std::vector<std::string> arrRewardType;       // currency icons by Results::RewardType
    engine::Handle<EasyButton> btnWatchAds, btnNoThank;
    engine::Handle<engine::Image> imgResult, imgRewardType, imgRewardTypeAds;
    engine::Handle<engine::Label> txtDiamond;      // the base prize, whatever the currency
    engine::Handle<engine::Label> txtValueReward;  // "+" and the multiplied prize
    std::vector<engine::Handle<engine::GameObject>> listImgRewardGold, listImgRewardDiamond;  // [0]: flying templates
    // The title beside the picture, by the same index; and the card that scales in on opening.
    std::vector<std::string> arrResultText;
    std::vector<engine::UiColor> arrRewardColor;  // the base prize's colour by currency
    engine::Handle<engine::Label> txtResult;
    engine::Handle<engine::GameObject> card;

    int finalReward = 0;  // the base prize times the multiplier of the needle's last zone
    int firstReward = 0;  // the base prize
    Results::RewardType rewardType = Results::RewardType::GOLD;
    bool isBrMode = false;

    template <class F>
    void Fields(F& f) {
        f("imgArrow", imgArrow);
        f("arrResultSprite", arrResultSprite);
        f("arrRewardType", arrRewardType);
        f("btnWatchAds", btnWatchAds);
        f("btnNoThank", btnNoThank);
        f("imgResult", imgResult);
        f("imgRewardType", imgRewardType);
        f("imgRewardTypeAds", imgRewardTypeAds);
        f("txtDiamond", txtDiamond);
        f("txtValueReward", txtValueReward);
        f("listImgRewardGold", listImgRewardGold);
        f("listImgRewardDiamond", listImgRewardDiamond);
        f("arrResultText", arrResultText);
        f("arrRewardColor", arrRewardColor);
        f("txtResult", txtResult);
        f("card", card);
    }

    // After a normal, boss, bonus or raid level.
    void Init(bool isWin, float rewardPercentage, bool isBonus);
    // After a battle royale match; placement 0 is first.
    void BrInit(int placement);

    // The claims. Each pays at most once per opening of the panel.
    void WatchAds_OnClick();
    void NoThank_OnClick(bool hasInter);
    // Saves and goes home, crediting nothing (for the scene's own controls).
    void Claim_OnClick();
    void More_OnClick() {}
    // Clears the game-wide state and reloads "Gameplay".
    void GoToCityScene();

    // Reads the needle and, inside a zone, updates the multiplied prize.
    void CheckArrow();

    // A rewarded video for the prize is on screen: both claims wait for its answer.
    bool adPending() const { return adPending_; }
    bool paid() const { return paid_; }
    // Tests and other screens may land the flying rewards elsewhere than the home screen.
    void SetCounters(Results::Counters* counters) { counters_ = counters; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    unsigned frameHooks() const override { return kUpdate; }

private:
    void Open(bool won, Results::RewardType type);
    engine::Routine MoveArrow();
    engine::Routine FlyingReward(int spawnNum, engine::Handle<engine::GameObject> parent, int reward);
    void OnRewardedAnswer(bool completed);
    // The saved step moves on: the first level's claim leads to the booster step, a battle royale
    // claim during the war step to the merge step.
    void ApplyTutorialHook();
    // Adds `amount` of the panel's currency to the record, raises its earn event and saves.
    void Credit(int amount);
    void StopNeedle();
    void SetButtonsEnabled(bool enabled);
    void HidePanel();
    Results::Counters& counters();

    engine::RoutineId arrowRoutine_ = 0;
    bool adPending_ = false;
    bool paid_ = false;
    Results::Counters* counters_ = nullptr;
};

}  // namespace Brasswick
