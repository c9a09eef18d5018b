#pragma once
// An older defeat panel with a revive and a skip button; no screen of this build opens it, but a
// scene may place it.
#include "core/easy_button.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/label.h"

namespace Brasswick {

class LosePanel : public engine::Component {
public:
    static constexpr const char* kScene = "UIScene";

    engine::Handle<engine::Label> txtLevel, txtDiamond;
    engine::Handle<EasyButton> btnRevive, btnSkip;

    template <class F>
    void Fields(F& f) {
        f("txtLevel", txtLevel);
        f("txtDiamond", txtDiamond);
        f("btnRevive", btnRevive);
        f("btnSkip", btnSkip);
    }

    // "LEVEL " and the player level.
    void SetInfo();

    void OnEnable() override;
    unsigned frameHooks() const override { return 0; }

private:
    void Revive_OnClick();
    void Skip_OnClick();
    static void LoadTargetScene();
    bool bound_ = false;
};

}  // namespace Brasswick
