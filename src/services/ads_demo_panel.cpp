/*
 * Drives the ad facade from two buttons and from optional timed taps. A finished rewarded video
 * adds coins and updates the labels through the callback given to AdsController, while the
 * interstitial button ignores the outcome. Update runs its own clock and fires each scripted step
 * at most once, through the same handlers the buttons use.
 */
#include "services/ads_demo_panel.h"

#include "core/manager_popup.h"
#include "core/manager_toast.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "services/ad_placements.h"
#include "services/ads_controller.h"
#include "services/house_ad_screen.h"
#include "services/popup_gdpr.h"

namespace Brasswick {

void AdsDemoPanel::Awake() {
    if (EasyButton* b = btnWatch.Get()) b->OnClick([this] { Watch_OnClick(); });
    if (EasyButton* b = btnInter.Get()) b->OnClick([this] { Inter_OnClick(); });
    Refresh();
}

void AdsDemoPanel::Watch_OnClick() {
    AdsController* ads = AdsController::instance();
    if (!ads) return;
    if (engine::Label* s = txtStatus.Get()) s->SetText("Watching...");
    // The answer can come long after the tap, so the callback reaches the panel through a handle
    // and stops if it is gone.
    engine::Handle<AdsDemoPanel> self(this);
    ads->ShowRewardedVideo(
        [self](bool rewarded) {
            AdsDemoPanel* p = self.Get();
            if (!p) return;
            if (rewarded) {
                p->coins += kCoinsPerAd;
                // The amount is spelled out in the text, so a change to kCoinsPerAd has to be made
                // here too.
                if (engine::Label* s = p->txtStatus.Get()) s->SetText("REWARD GRANTED: +100 COINS");
            } else {
                ManagerToast::Show(AdPlacement::kNoAdsMessage, 1);
                if (engine::Label* s = p->txtStatus.Get()) s->SetText(AdPlacement::kNoAdsMessage);
            }
            p->Refresh();
        },
        nullptr, AdPlacement::earncoininshop, this);
}

void AdsDemoPanel::Inter_OnClick() {
    if (AdsController* ads = AdsController::instance()) ads->ShowInterAd(nullptr, AdPlacement::turnoffshop, false);
}

void AdsDemoPanel::Refresh() {
    if (engine::Label* c = txtCoins.Get()) c->SetText("COINS: " + std::to_string(coins));
}

void AdsDemoPanel::Update() {
    // Unscaled time keeps the script running while the game's time scale is zero.
    clock_ += engine::Time::unscaledDeltaTime();
    if (!agreed_ && scriptAgreeAt >= 0 && clock_ >= scriptAgreeAt) {
        // Latched before looking for the popup: if none is open at that moment, the step is spent
        // and not tried again. The close step below works the same way.
        agreed_ = true;
        if (ManagerPopup* m = ManagerPopup::Instance())
            for (auto& h : m->listPopup())
                if (auto* gdpr = dynamic_cast<PopupGDPR*>(h.Get()); gdpr && gdpr->gameObject()->activeSelf()) gdpr->Agree_OnClick();
    }
    AdsController* ads = AdsController::instance();
    // Scripted taps wait for an ad to be there, as a player would see the button light up.
    if (!watched_ && scriptWatchAt >= 0 && clock_ >= scriptWatchAt && ads && ads->IsRewardedVideoAvailable("")) {
        watched_ = true;
        Watch_OnClick();
    }
    // Needs a loaded ad as well as pacing that allows it. Until both hold, the step stays open and
    // is tested again each frame: set to 5 s with an ad ready at 9 s, it taps at about 9 s.
    if (!inter_ && scriptInterAt >= 0 && clock_ >= scriptInterAt && ads && ads->IsInterAdAvailableNotTime("") &&
        ads->IsInterAdAvailable("")) {
        inter_ = true;
        Inter_OnClick();
    }
    if (!closed_ && scriptCloseAt >= 0 && clock_ >= scriptCloseAt) {
        closed_ = true;
        if (auto* screen = engine::FindObject("HouseAdScreen"))
            if (auto* s = screen->GetComponent<HouseAdScreen>()) s->Close_OnClick();
    }
}

}  // namespace Brasswick
