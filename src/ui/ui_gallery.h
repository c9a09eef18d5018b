#pragma once
// Drives the widget gallery scene: wires its buttons and opens a popup and a toast at start, so
// one picture shows every widget of the interface framework at work.
#include <string>

#include "core/easy_button.h"
#include "core/panel_loading.h"
#include "core/shadow_text.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/label.h"

namespace Brasswick {

class UIGallery : public engine::Component {
public:
    engine::Handle<EasyButton> btnPopup, btnToast, btnToggle, btnCount;
    engine::Handle<EasyButton> toggleTarget;  // greyed and restored by btnToggle
    engine::Handle<PanelLoading> loading;
    engine::Handle<ShadowText> txtCount;      // shows the tap count, grouped by thousands
    float loadingSeconds = 7.0f;
    bool showPopupOnStart = true;
    std::string toastOnStart = "NO ADS AVAILABLE, PLEASE TRY AGAIN";
    float toastSeconds = 30.0f;

    template <class F>
    void Fields(F& f) {
        f("btnPopup", btnPopup);
        f("btnToast", btnToast);
        f("btnToggle", btnToggle);
        f("btnCount", btnCount);
        f("toggleTarget", toggleTarget);
        f("loading", loading);
        f("txtCount", txtCount);
        f("loadingSeconds", loadingSeconds);
        f("showPopupOnStart", showPopupOnStart);
        f("toastOnStart", toastOnStart);
        f("toastSeconds", toastSeconds);
    }

    int64_t count = 12500;

    void Start() override;
    unsigned frameHooks() const override { return 0; }

private:
    void ShowCount();
};

}  // namespace Brasswick
