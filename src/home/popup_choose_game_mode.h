#pragma once
// The war button's choice between a battle royale match and a raid. The battle-royale choice is
// offered only in builds that have its screens, and from player level 6.
#include "core/easy_button.h"
#include "core/popup.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class PopupChooseGameMode : public Popup {
public:
    static constexpr int kBattleRoyaleLevel = 6;

    engine::Handle<EasyButton> btnJoinBR, btnJoinRaid;

    template <class F>
    void Fields(F& f) {
        Popup::Fields(f);
        f("btnJoinBR", btnJoinBR);
        f("btnJoinRaid", btnJoinRaid);
    }

    // Opens the popup (built from "Popups/PopupChooseGameMode" on first use); null without a
    // popup manager.
    static PopupChooseGameMode* Show();

    void Init() override;
    void JoinBR_OnClick();
    void JoinRaid_OnClick();

private:
    bool bound_ = false;
};

}  // namespace Brasswick
