#pragma once
// The banner that sweeps across the screen between two raid waves.
#include "core/popup.h"

namespace Brasswick {

class PopupNextWave : public Popup {
public:
    // Opens the popup (built from "Popups/PopupNextWave" on first use); null without a popup manager.
    static PopupNextWave* Show();
};

}  // namespace Brasswick
