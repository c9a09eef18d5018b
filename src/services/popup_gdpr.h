#pragma once
// The consent question, asked once before any ad starts. Either answer starts the ads; only the
// consent passed to the ad network differs.
#include <functional>

#include "core/popup.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class PopupGDPR : public Popup {
public:
    static constexpr const char* KEY_SHOW_GDPR = "showGDPR";
    static constexpr const char* KEY_CONSENT = "IronSource_Consent";
    static constexpr int kAgreed = 1, kDeclined = 2;

    engine::Handle<EasyButton> btnAgree, btnNoAgree;

    template <class F>
    void Fields(F& f) {
        Popup::Fields(f);
        f("btnAgree", btnAgree);
        f("btnNoAgree", btnNoAgree);
    }

    // Opens the popup; `startAds` runs after either answer. Null when it cannot be shown.
    static PopupGDPR* Show(std::function<void()> startAds);
    void SetUp(std::function<void()> startAds);

    void Agree_OnClick();
    void NoAgree_OnClick();

private:
    void Answer(int consent);
    std::function<void()> startAds_;
};

}  // namespace Brasswick
