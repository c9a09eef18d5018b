// The three stat boosters: labels, the price looks (coins, advert, max) and purchases.
#include <string>

#include "combat/upgrade_stats_type.h"
#include "core/ez.h"
#include "core/manager_event.h"
#include "core/manager_toast.h"
#include "data/data_use_in_game.h"
#include "home/booster_prices.h"
#include "home/home_tutorial.h"
#include "home/number_text.h"
#include "home/ui_controller.h"
#include "services/ad_placements.h"
#include "services/ads_controller.h"

namespace Brasswick {
namespace {
// Label, image and object lists are filled separately and may differ in length, so a missing entry
// or an empty handle both come back as null. Callers test the result instead of checking sizes
// themselves.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}
void Show(engine::GameObject* g, bool visible) {
    if (g) g->SetActive(visible);
}
// An index outside boosterLevel counts as level 0, so the labels and prices of a row without saved
// data still get a value.
int LevelOf(const GameData& data, int index) {
    return index >= 0 && index < static_cast<int>(data.boosterLevel.size()) ? data.boosterLevel[index] : 0;
}
}  // namespace

// Booster_OnClick charges this amount. It is 0 for whichever booster is pressed while the upgrade
// step is current, so the tutorial purchase succeeds even with no coins.
int UIController::BoosterPrice(int index) const {
    const GameData& data = *DataUseInGame::gameData();
    if (data.currentTut == TutType::UPGRADE) return 0;
    // From the level itself rather than read back from its label: a label left unrefreshed (the
    // upgrade tutorial step skips the refresh) must not sell the next level at the old price.
    return BoosterPrices::PriceAt(LevelOf(data, index));
}

// Writes level and price text for the rows of listLevelBooster, then lets ReloadBoosterPrice
// decide which price look is visible. The price text is written even for a row whose price ends up
// hidden.
void UIController::UpdateBooster() {
    const GameData& data = *DataUseInGame::gameData();
    for (size_t i = 0; i < listLevelBooster.size(); ++i) {
        const int level = LevelOf(data, static_cast<int>(i));
        if (engine::Label* l = At(listLevelBooster, i)) l->SetText("LV." + std::to_string(level));
        if (engine::Label* v = At(listValueBooster, i)) v->SetText(NumberText::Grouped(BoosterPrices::PriceAt(level)));
    }
    ReloadBoosterPrice();
}

// Gives each row one of three looks: max marker, coin price, or advert. Call it again whenever
// userGold or a booster level changes, because the choice depends on both.
void UIController::ReloadBoosterPrice() {
    const GameData& data = *DataUseInGame::gameData();
    for (size_t i = 0; i < arrImgBoosterCurrency.size(); ++i) {
        const int index = static_cast<int>(i);
        engine::Image* icon = At(arrImgBoosterCurrency, i);
        engine::Label* price = At(listValueBooster, i);
        engine::GameObject* free = At(listValueFree, i);
        engine::GameObject* max = At(listValueMax, i);
        // A maxed row hides its price, free marker and icon, then skips the rest of the loop body,
        // which would otherwise switch the icon back on.
        if (BoosterPrices::IsMaxed(index, LevelOf(data, index))) {
            Show(max, true);
            Show(price ? price->gameObject() : nullptr, false);
            Show(free, false);
            Show(icon ? icon->gameObject() : nullptr, false);
            continue;
        }
        // Having exactly the price is enough: at price 100, 100 coins show the coin look and 99
        // show the advert look. Booster_OnClick draws its line at the same point.
        const bool canPay = data.userGold >= BoosterPrices::PriceAt(LevelOf(data, index));
        if (icon) {
            icon->gameObject()->SetActive(true);
            const size_t sprite = canPay ? 0 : 1;
            // With too few sprites configured the icon keeps the one it has, rather than reading
            // past the end of the list.
            if (sprite < arrSprBoosterCurrency.size()) icon->SetSprite(arrSprBoosterCurrency[sprite]);
        }
        Show(price ? price->gameObject() : nullptr, canPay);
        Show(free, !canPay);
        Show(max, false);
    }
    ApplySquadBoosterCap();
}

void UIController::ApplySquadBoosterCap() {
    const GameData& data = *DataUseInGame::gameData();
    // Disabled the moment the cap is reached, not only at the next start.
    if (EasyButton* b = btnBooster3.Get())
        b->SetDisable(BoosterPrices::IsMaxed(BoosterPrices::kSquadMember, LevelOf(data, BoosterPrices::kSquadMember)));
}

// Buys one level, with coins when there are enough and otherwise for a completed rewarded video.
// The level change itself is left to UpgradeOnBoosterClick, so both ways of paying share it.
void UIController::Booster_OnClick(int index) {
    if (index < 0 || index >= BoosterPrices::kBoosterCount) return;
    GameData& data = *DataUseInGame::gameData();
    // Checked before any payment, so a press at the cap costs neither coins nor a video.
    if (BoosterPrices::IsMaxed(index, LevelOf(data, index))) {
        Ez::Log("UIController: the squad booster is at its maximum level; nothing bought");
        ApplySquadBoosterCap();
        return;
    }
    const int price = BoosterPrice(index);
    if (data.userGold < price) {
        AdsController* ads = AdsController::instance();
        // Takes the index by value and reads the game data afresh, because the result can come
        // after this method has returned. The coins are left alone on this path, as the video is
        // the payment.
        auto granted = [this, index](bool completed) {
            if (!completed) {
                ManagerToast::Show(AdPlacement::kNoAdsMessage, 1.0f);
                return;
            }
            // The cap may have been reached while the video played.
            if (BoosterPrices::IsMaxed(index, LevelOf(*DataUseInGame::gameData(), index))) return;
            UpgradeOnBoosterClick(index);
            UpdateBooster();
            UpdateCoinAndTicket();
            ReloadBoosterPrice();
        };
        if (ads)
            ads->ShowRewardedVideo(granted, nullptr, AdPlacement::upgradefreebooster, this);
        else
            granted(false);
    } else {
        // Coins go first because UpgradeOnBoosterClick saves and raises events; what it saves then
        // holds both the lower balance and the new level.
        data.userGold -= price;
        UpgradeOnBoosterClick(index);
        // The step is read again after the upgrade. Buying the squad booster has already moved it
        // to GACHA_OPEN, so the labels refresh; buying another booster leaves the step at UPGRADE
        // and they stay as they were.
        if (DataUseInGame::gameData()->currentTut != TutType::UPGRADE) {
            UpdateBooster();
            UpdateCoinAndTicket();
            ReloadBoosterPrice();
        }
    }
    DataUseInGame::SaveData();
}

// Applies a level without asking for payment, so callers must have settled the price first. Each
// case raises the level before its event, so listeners that read the data find the new value.
void UIController::UpgradeOnBoosterClick(int index) {
    GameData& data = *DataUseInGame::gameData();
    if (index < 0 || index >= static_cast<int>(data.boosterLevel.size())) return;
    switch (index) {
        case BoosterPrices::kSquadMember:
            if (BoosterPrices::IsMaxed(index, data.boosterLevel[index])) return;
            // Moving the step on ends the zero price in BoosterPrice, so the next purchase is
            // charged normally.
            if (data.currentTut == TutType::UPGRADE) {
                HomeTutorial::Hide(TutType::UPGRADE);
                data.currentTut = TutType::GACHA_OPEN;
                DataUseInGame::SaveData();
            }
            data.boosterLevel[index] += 1;
            ManagerEvent::RaiseEvent(EventCMD::EVENT_ADD_SQUAD_MEMBER);
            DataUseInGame::SaveData();
            ApplySquadBoosterCap();
            break;
        case BoosterPrices::kHealth:
            data.boosterLevel[index] += 1;
            // The scale is stored beside the level and grows by one step with it; any other code
            // that changes the level has to change the scale too.
            data.hpScale += BoosterPrices::kScaleStep;
            DataUseInGame::SaveData();
            ManagerEvent::RaiseEvent(EventCMD::EVENT_UPGRADE_STAT, UpgradeStatsType::Hp);
            break;
        case BoosterPrices::kDamage:
            data.boosterLevel[index] += 1;
            data.damageScale += BoosterPrices::kScaleStep;
            DataUseInGame::SaveData();
            ManagerEvent::RaiseEvent(EventCMD::EVENT_UPGRADE_STAT, UpgradeStatsType::Atk);
            break;
        default:
            break;
    }
}

}  // namespace Brasswick
