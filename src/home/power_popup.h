#pragma once
// Offers two different powers out of the pictured ones; choosing one (or declining) closes it.
// No level gives the choice an effect yet.
#include <string>
#include <vector>

#include "core/popup.h"
#include "engine/ui/image.h"

namespace Brasswick {

class PowerPopup : public Popup {
public:
    static constexpr int SPEED = 0, MAGNETIC = 1, SHIELD = 2, HEALTH = 3;
    static constexpr int kOffered = 2;

    engine::Handle<EasyButton> btnNoThank, btnItem1, btnItem2;
    engine::Handle<engine::Image> imgPower1, imgPower2;
    std::vector<std::string> listSpritePower;  // one picture per power, by power index
    std::vector<int> tempList;                 // the offered powers
    int avoidIndex = -1;                       // never offered; -1 for none

    template <class F>
    void Fields(F& f) {
        Popup::Fields(f);
        f("btnNoThank", btnNoThank);
        f("btnItem1", btnItem1);
        f("btnItem2", btnItem2);
        f("imgPower1", imgPower1);
        f("imgPower2", imgPower2);
        f("listSpritePower", listSpritePower);
        f("avoidIndex", avoidIndex);
    }

    // Opens the popup (built from "Popups/PowerPopup" on first use); null without a popup manager.
    static PowerPopup* Show(int avoid = -1);

    void SetInfo();
    void NoThank();
    void Power_OnClick(int power);
    // The power chosen last; -1 before any choice.
    int chosen() const { return chosen_; }

    void OnEnable() override;

private:
    bool bound_ = false;
    int chosen_ = -1;
};

}  // namespace Brasswick
