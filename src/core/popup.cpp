/*
 * Gives dialogs their shared behaviour: close buttons wired once to Hide, a hide that deactivates
 * the object before announcing it, and an opening scale motion with sound.
 */
#include "core/popup.h"

#include "core/manager_audio.h"
#include "core/manager_event.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"

namespace Brasswick {

void Popup::Init() {
    if (init) return;
    init = true;
    for (auto& h : btnClose)
        if (EasyButton* b = h.Get()) b->OnClick([self = engine::Handle<Popup>(this)] {
            // Goes through the virtual Hide, so a derived popup's override also serves the close
            // buttons.
            if (Popup* p = self.Get()) p->Hide();
        });
}

void Popup::Hide() {
    gameObject()->SetActive(false);
    ManagerEvent::RaiseEvent(EventCMD::CLOSE_POPUP, static_cast<Popup*>(this));
}

void Popup::PlayOpenMotion() {
    ManagerAudio::PlaySound(openSound, false);
    engine::GameObject* g = gameObject();
    // A popup reopened mid-motion would otherwise have two tweens writing its scale.
    engine::Tween::KillTweensOf(g);
    if (openSeconds <= 0 || openFromScale == 1.0f) {
        g->transform().SetLocalScale(glm::vec3(1.0f));
        return;
    }
    g->transform().SetLocalScale(glm::vec3(openFromScale, openFromScale, 1.0f));
    engine::Tween::Scale(g, glm::vec3(1.0f), openSeconds)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetTarget(g);
}

}  // namespace Brasswick
