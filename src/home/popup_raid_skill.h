#pragma once
// The raid's skill choice: three allies to add to the squad; pauses the game while open.
#include "core/popup.h"

namespace Brasswick {

class PopupRaidSkill : public Popup {
public:
    // Opens the popup (built from "Popups/PopupRaidSkill" on first use); null without a popup manager.
    static PopupRaidSkill* Show();
};

}  // namespace Brasswick
