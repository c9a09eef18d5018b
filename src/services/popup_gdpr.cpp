#include "services/popup_gdpr.h"

#include "core/manager_popup.h"
#include "engine/prefs/preferences.h"

namespace Brasswick {

PopupGDPR* PopupGDPR::Show(std::function<void()> startAds) {
    PopupGDPR* p = ManagerPopup::ShowPopup<PopupGDPR>();
    if (p) p->SetUp(std::move(startAds));
    return p;
}

void PopupGDPR::SetUp(std::function<void()> startAds) {
    Popup::Init();
    startAds_ = std::move(startAds);
    if (EasyButton* agree = btnAgree.Get()) agree->OnClick([this] { Agree_OnClick(); });
    if (EasyButton* decline = btnNoAgree.Get()) decline->OnClick([this] { NoAgree_OnClick(); });
}

void PopupGDPR::Agree_OnClick() { Answer(kAgreed); }
void PopupGDPR::NoAgree_OnClick() { Answer(kDeclined); }

void PopupGDPR::Answer(int consent) {
    // A second tap while the popup closes must not start the ads twice.
    std::function<void()> start = std::move(startAds_);
    startAds_ = nullptr;
    if (!start) return;
    engine::PreferenceStore& prefs = engine::Preferences::Current();
    prefs.SetInt(KEY_SHOW_GDPR, 1);
    prefs.SetInt(KEY_CONSENT, consent);
    prefs.Flush();
    Hide();
    // The layer that holds this popup outlives scene changes, whose bus clear drops its manager's
    // close listener: put the shade away here too, or it would stay over the game.
    if (ManagerPopup* m = gameObject()->GetComponentInParent<ManagerPopup>(true)) m->CheckPopup(EventPayload{});
    start();
}

}  // namespace Brasswick
