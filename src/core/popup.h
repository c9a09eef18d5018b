#pragma once
// The base of every dialog. A popup is built once from its document ("Popups/" + its registered
// type name) and reused while hidden; a concrete popup's static Show asks the manager for its type
// and then calls its own Init, which fills the popup in from the saved state each time it opens:
//
//   static void Show(int chestId) {
//       if (auto* p = ManagerPopup::ShowPopup<PopupChest>()) p->Init(chestId);
//   }
#include <string>
#include <vector>

#include "core/easy_button.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class Popup : public engine::Component {
public:
    std::vector<engine::Handle<EasyButton>> btnClose;  // buttons that close the popup
    bool init = false;                                 // the close buttons are wired
    // The opening motion: from this scale up to 1 with a slight overshoot.
    float openFromScale = 0.8f;
    float openSeconds = 0.25f;
    std::string openSound = "Sounds/UI/whoosh";  // played on opening, "" for none

    template <class F>
    void Fields(F& f) {
        f("btnClose", btnClose);
        f("openFromScale", openFromScale);
        f("openSeconds", openSeconds);
        f("openSound", openSound);
    }

    // Wires the close buttons once; concrete popups call this first from their own Init.
    virtual void Init();
    virtual void ShowPopup() {}
    // Deactivates the popup and raises CLOSE_POPUP with it as payload.
    virtual void Hide();

    // Scales the popup in (on unscaled time, so a popup that pauses the game still opens) with
    // its sound.
    void PlayOpenMotion();

    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
