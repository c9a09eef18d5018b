#pragma once
// Draws our house ads in windowed play: a full-screen promotional card of one of the game's modes
// with a countdown and a close button, and the bottom banner strip. A rewarded ad counts as
// watched only when its countdown has run out before the close.
#include <functional>
#include <memory>
#include <string>

#include "core/easy_button.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/platform/ad_presenter.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Brasswick {

class HouseAdScreen : public engine::Component {
public:
    engine::Handle<engine::GameObject> panel;   // the full-screen ad
    engine::Handle<engine::Image> card;         // the card's coloured face
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Label> txtTitle, txtBody, txtCountdown, txtKind;
    engine::Handle<EasyButton> btnClose;
    engine::Handle<engine::GameObject> banner;  // the bottom strip
    engine::Handle<engine::Label> txtBanner;
    std::string cards = "Ads/HouseAdCards";     // the table of promotional cards

    template <class F>
    void Fields(F& f) {
        f("panel", panel);
        f("card", card);
        f("icon", icon);
        f("txtTitle", txtTitle);
        f("txtBody", txtBody);
        f("txtCountdown", txtCountdown);
        f("txtKind", txtKind);
        f("btnClose", btnClose);
        f("banner", banner);
        f("txtBanner", txtBanner);
        f("cards", cards);
    }

    void Present(engine::AdFormat format, const std::string& placement, float watchSeconds, std::function<void(bool)> finished);
    void ShowBanner(bool visible);
    bool presenting() const { return static_cast<bool>(finished_); }
    float remaining() const { return remaining_; }
    // The close button's action.
    void Close_OnClick();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    unsigned frameHooks() const override { return kUpdate; }

private:
    void ShowCard(int index);
    void RefreshCountdown();
    void Finish(bool watched);

    std::shared_ptr<engine::AdPresenter> adapter_;
    std::function<void(bool)> finished_;
    engine::AdFormat format_ = engine::AdFormat::Interstitial;
    float remaining_ = 0;
    int nextCard_ = 0;
    int lastWhole_ = -1;
};

}  // namespace Brasswick
