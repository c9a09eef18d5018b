/*
 * Slides two doors together over the screen, loads a scene behind them if one is named, and slides
 * them apart again. Awake makes the newest panel the running one and parks the doors outside.
 * ShowLoading and HideLoading both go through MoveDoors with their own arrival step. The door
 * positions all derive from doorWidth, which Awake measures, so Awake must run before either call.
 */
#include "core/system_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
// The running game's one SystemPanel, held by its engine.
struct RunningSystemPanel {
    engine::Handle<SystemPanel> handle;
};
engine::Handle<SystemPanel>& RunningInstance() { return engine::EngineLocal<RunningSystemPanel>().handle; }

// The doors are placed in canvas units: half of the canvas each, whatever the screen's pixels.
float CanvasWidth(const engine::Component& c) {
    if (const auto* r = c.gameObject()->GetComponent<engine::RectTransform>())
        if (engine::Canvas* canvas = r->rootCanvas()) return canvas->size().x;
    return engine::Ui::ScreenSize().x;
}

// The tween reaches the door through a handle, so a door destroyed mid-slide reads as 0 and is not
// written.
engine::TweenHandle MoveAnchoredX(engine::RectTransform* r, float x, float seconds) {
    engine::Handle<engine::RectTransform> h(r);
    return engine::Tween::To<float>(
        r, [h] { return h ? h->anchoredPosition.x : 0.0f; },
        [h](float v) {
            if (h) h->anchoredPosition.x = v;
        },
        x, seconds);
}
}  // namespace

SystemPanel* SystemPanel::instance() { return RunningInstance().Get(); }

void SystemPanel::Awake() {
    if (SystemPanel* older = RunningInstance().Get(); older && older != this) engine::Destroy(older->gameObject());
    RunningInstance() = this;
    // Halved in whole units: a canvas 1921 wide gives 960, so the doors park at -1920 and 1920 and
    // close at 480 and -480.
    doorWidth = static_cast<int>(CanvasWidth(*this)) / 2;
    const float w = static_cast<float>(doorWidth);
    if (auto* l = doorLeft.Get()) {
        l->SetSizeWithCurrentAnchors(0, w);
        l->anchoredPosition.x = -2 * w;
    }
    if (auto* r = doorRight.Get()) {
        r->SetSizeWithCurrentAnchors(0, w);
        r->anchoredPosition.x = 2 * w;
    }
}

void SystemPanel::OnDestroy() {
    // A replaced panel may be destroyed after its successor has registered, and must not clear the
    // successor's handle.
    if (RunningInstance().Get() == this) RunningInstance() = nullptr;
}

void SystemPanel::MoveDoors(float leftX, float rightX, std::function<void()> onArrived) {
    if (auto* l = doorLeft.Get()) {
        engine::Tween::KillTweensOf(l);
        MoveAnchoredX(l, leftX, kDoorSeconds);
    }
    if (auto* r = doorRight.Get()) {
        engine::Tween::KillTweensOf(r);
        // Arrival hangs on the right door alone, so two moving doors report once; without a right
        // door it is reported immediately.
        MoveAnchoredX(r, rightX, kDoorSeconds).OnComplete(std::move(onArrived));
    } else if (onArrived) {
        onArrived();
    }
}

void SystemPanel::ShowLoading(const std::string& targetScene) {
    if (engine::GameObject* screen = loadingScreen.Get()) screen->SetActive(true);
    const float w = static_cast<float>(doorWidth);
    engine::Handle<SystemPanel> self(this);
    MoveDoors(0.5f * w, -0.5f * w, [self, targetScene] {
        SystemPanel* p = self.Get();
        if (!p) return;
        if (engine::Label* t = p->txtLoading.Get()) t->gameObject()->SetActive(true);
        if (!targetScene.empty()) engine::SceneManager::LoadScene(targetScene);
    });
    // A repeated call drops the opening still pending, so the 2 seconds count from the latest
    // call.
    CancelInvoke("HideLoading");
    Invoke("HideLoading", kHideAfterSeconds, [this] { HideLoading(); });
}

void SystemPanel::HideLoading() {
    if (engine::Label* t = txtLoading.Get()) t->gameObject()->SetActive(false);
    const float w = static_cast<float>(doorWidth);
    engine::Handle<SystemPanel> self(this);
    MoveDoors(-2 * w, 2 * w, [self] {
        if (SystemPanel* p = self.Get())
            if (engine::GameObject* screen = p->loadingScreen.Get()) screen->SetActive(false);
    });
}

}  // namespace Brasswick
