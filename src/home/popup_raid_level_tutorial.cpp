#include "home/popup_raid_level_tutorial.h"

#include <glm/glm.hpp>

#include "core/manager_popup.h"
#include "core/popup.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/tween/tween.h"
#include "home/manager_tutorial.h"
#include "engine/core/engine.h"

namespace Brasswick::RaidMenuTutorial {
namespace {
struct LayerHome {
    engine::Handle<engine::GameObject> parent;
    int index = -1;
};
// Where the running game's tutorial layer came from, to put it back.
LayerHome& Home() { return engine::EngineLocal<LayerHome>(); }

void RaiseLayerOverPopups(engine::GameObject& layer) {
    ManagerPopup* popups = ManagerPopup::Instance();
    if (!popups) return;
    engine::Transform& t = layer.transform();
    // The home is recorded only while the layer is outside the popups; a second Show before a Hide
    // would otherwise store the popup manager itself as the home.
    if (t.parent() != &popups->transform()) {
        Home().parent = t.parent() ? t.parent()->gameObject() : nullptr;
        Home().index = t.GetSiblingIndex();
        t.SetParent(&popups->transform(), false);
    }
    t.SetAsLastSibling();
}

void PutLayerBack() {
    ManagerTutorial* m = ManagerTutorial::Instance();
    engine::GameObject* layer = m ? m->node.Get() : nullptr;
    engine::GameObject* home = Home().parent.Get();
    if (!layer || !home || layer->transform().parent() == &home->transform()) return;
    layer->transform().SetParent(&home->transform(), false);
    // The index counts among the new parent's children, so it is set after the move.
    if (Home().index >= 0) layer->transform().SetSiblingIndex(Home().index);
}
}  // namespace

void Show(TutType step, engine::GameObject* target, engine::GameObject* pointAt) {
    if (!target || !target->activeInHierarchy()) return;
    ManagerTutorial* m = ManagerTutorial::Instance();
    if (!m) return;
    // The lifted control keeps the rectangle it has now: let its popup stand at full size first
    // instead of mid-way through the opening motion.
    if (Popup* popup = target->GetComponentInParent<Popup>()) {
        // A tween still running would write its own scale over the full size set next.
        engine::Tween::KillTweensOf(popup->gameObject());
        popup->transform().SetLocalScale(glm::vec3(1.0f));
    }
    if (engine::GameObject* layer = m->node.Get()) RaiseLayerOverPopups(*layer);
    m->ShowTut(step, target, /*shadow=*/true, /*canHide=*/false, pointAt);
}

void Hide(TutType step) {
    ManagerTutorial::Hide(step);
    // Another step may be current by now, and it still needs the raised layer.
    if (ManagerTutorial::CurrentTuT() == TutType::NONE) PutLayerBack();
}

}  // namespace Brasswick::RaidMenuTutorial
