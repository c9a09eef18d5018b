#pragma once
// The end of a raid chosen from the raid menu: victory or defeat, then the raid chest or home.
#include "core/popup.h"

namespace Brasswick {

class PopupVictory : public Popup {
public:
    // Opens the popup (built from "Popups/PopupVictory" on first use); null without a popup manager.
    static PopupVictory* Show(bool result);
};

}  // namespace Brasswick
