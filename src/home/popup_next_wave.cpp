/*
 * Plays the wave banner as one tween sequence that ends by closing its own popup. Show moves the
 * shade out of the way after the manager has placed it, and then Init starts the sweep. The
 * running sequence is held in sweep_, so a restart or OnDisable can stop it part way.
 */
#include "home/popup_next_wave.h"

#include "core/ez.h"
#include "core/manager_popup.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace Brasswick {
namespace {
// Both lambdas hold a handle, so a banner destroyed in mid-slide reads as 0 and is not written.
engine::TweenHandle AnchoredX(engine::RectTransform* r, float x, float seconds) {
    engine::Handle<engine::RectTransform> h(r);
    return engine::Tween::To<float>(
        r->gameObject(),
        [h] { return h ? h->anchoredPosition.x : 0.0f; },
        [h](float v) {
            if (h) h->anchoredPosition.x = v;
        },
        x, seconds);
}


// The manager puts its shade right behind the newest popup; behind a banner it would dim the
// fight and take every tap for 4 s (the joystick, and an open skill choice beneath). The shade
// goes back behind the top-most other open popup, or away when there is none.
void StepAsideShade(const PopupNextWave& banner) {
    ManagerPopup* m = ManagerPopup::Instance();
    engine::GameObject* shade = m ? m->nShadow.Get() : nullptr;
    if (!shade) return;
    // The highest sibling index wins among the other open popups: with two at 2 and 5 and the
    // banner at 7, top is the one at 5.
    const Popup* top = nullptr;
    for (const auto& h : m->listPopup())
        if (const Popup* p = h.Get(); p && p != &banner && p->gameObject()->activeSelf())
            if (!top || p->transform().GetSiblingIndex() > top->transform().GetSiblingIndex()) top = p;
    if (!top) {
        shade->SetActive(false);
        return;
    }
    shade->transform().SetSiblingIndex(top->transform().GetSiblingIndex());
}
}  // namespace

PopupNextWave* PopupNextWave::Show() {
    PopupNextWave* p = ManagerPopup::ShowPopup<PopupNextWave>();
    if (!p) return nullptr;
    StepAsideShade(*p);
    p->Init();
    return p;
}

void PopupNextWave::Init() {
    Popup::Init();
    engine::GameObject* banner = imgTextNextWave.Get();
    engine::RectTransform* rect = banner ? banner->GetComponent<engine::RectTransform>() : nullptr;
    // Without a rect no sequence is built, and nothing would close the popup later, so it closes
    // here.
    if (!rect) {
        Ez::LogError("PopupNextWave: imgTextNextWave is not set to an interface element; closing");
        Hide();
        return;
    }
    // Two kills are needed: this one is for tweens on the banner object, the next for the
    // sequence, whose target is the popup. An old sweep left running would move the banner again
    // after the reset below.
    engine::Tween::KillTweensOf(banner);
    sweep_.Kill();
    rect->anchoredPosition.x = -kOffsetX;
    banner->transform().SetLocalScale({kSmallScale, kSmallScale, 1.0f});

    engine::Handle<PopupNextWave> self(this);
    // Starting at x -1000 and scale 0.7: full size at 1 s, x 0 at 2 s, scale 0.7 at 3 s, x 1000 at
    // 4 s.
    auto s = engine::Tween::Sequence();
    s.Append(engine::Tween::Scale(banner, glm::vec3(1.0f), kStepSeconds))
        .Append(AnchoredX(rect, 0.0f, kStepSeconds))
        .Append(engine::Tween::Scale(banner, glm::vec3(kSmallScale, kSmallScale, 1.0f), kStepSeconds))
        .Append(AnchoredX(rect, kOffsetX, kStepSeconds))
        .AppendCallback([self] {
            if (PopupNextWave* p = self.Get(); p && p->gameObject()->activeSelf()) p->Hide();
        })
        .SetUpdate(engine::UpdateType::Unscaled)
        .SetTarget(engine::Handle<engine::Object>(this));
    sweep_ = s;
}

void PopupNextWave::OnDisable() { sweep_.Kill(); }

}  // namespace Brasswick
