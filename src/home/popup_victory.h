#pragma once
// The end of a raid chosen from the raid menu: the victory or defeat picture, and a continue
// button that opens the raid chest after a win, or clears the game and reloads the scene after a
// defeat.
#include <string>
#include <vector>

#include "core/popup.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Brasswick {

class PopupVictory : public Popup {
public:
    engine::Handle<EasyButton> btnContinue;
    engine::Handle<engine::Image> imgResult;
    std::vector<std::string> arrSpriteResult;  // [0] victory, [1] defeat
    // The title over the picture, by the same index; optional.
    engine::Handle<engine::Label> txtResult;
    std::vector<std::string> arrResultText;

    template <class F>
    void Fields(F& f) {
        Popup::Fields(f);
        f("btnContinue", btnContinue);
        f("imgResult", imgResult);
        f("arrSpriteResult", arrSpriteResult);
        f("txtResult", txtResult);
        f("arrResultText", arrResultText);
    }

    // Opens the popup (built from "Popups/PopupVictory" on first use); null without a popup manager.
    static PopupVictory* Show(bool result);

    void Init(bool result);
    void Continue_OnClick();
    bool result() const { return result_; }

    unsigned frameHooks() const override { return 0; }

private:
    bool result_ = false;
    bool continued_ = false;
};

}  // namespace Brasswick
