#pragma once
// A small screen to try the ads by hand: a watch-ad button that pays coins, and the interstitial
// of a screen exit. Its scripted taps (off unless set) let a run without a pointer show the flow.
#include "core/easy_button.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/label.h"

namespace Brasswick {

class AdsDemoPanel : public engine::Component {
public:
    static constexpr int kCoinsPerAd = 100;

    engine::Handle<EasyButton> btnWatch, btnInter;
    engine::Handle<engine::Label> txtCoins, txtStatus;
    float scriptAgreeAt = -1;  // seconds after start: answer the consent popup with agree
    float scriptWatchAt = -1;  // seconds after start: tap the watch-ad button
    float scriptCloseAt = -1;  // seconds after start: tap the house ad's close button
    float scriptInterAt = -1;  // seconds after start: tap the screen-exit button

    template <class F>
    void Fields(F& f) {
        f("btnWatch", btnWatch);
        f("btnInter", btnInter);
        f("txtCoins", txtCoins);
        f("txtStatus", txtStatus);
        f("scriptAgreeAt", scriptAgreeAt);
        f("scriptWatchAt", scriptWatchAt);
        f("scriptCloseAt", scriptCloseAt);
        f("scriptInterAt", scriptInterAt);
    }

    int coins = 0;
    void Watch_OnClick();
    void Inter_OnClick();

    void Awake() override;
    void Update() override;
    unsigned frameHooks() const override { return kUpdate; }

private:
    void Refresh();
    float clock_ = 0;
    bool agreed_ = false, watched_ = false, closed_ = false, inter_ = false;
};

}  // namespace Brasswick
