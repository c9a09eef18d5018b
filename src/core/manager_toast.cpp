#include "core/manager_toast.h"

#include "engine/core/game_object.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
// The running game's one ManagerToast, held by its engine.
struct RunningManagerToast {
    engine::Handle<ManagerToast> handle;
};
engine::Handle<ManagerToast>& RunningInstance() { return engine::EngineLocal<RunningManagerToast>().handle; }
}

ManagerToast* ManagerToast::Instance() { return RunningInstance().Get(); }

void ManagerToast::Show(const std::string& mess, float time) {
    if (ManagerToast* m = Instance()) m->AddToast(mess, time);
}

void ManagerToast::Awake() {
    if (RunningInstance()) return;  // the first live manager keeps the job
    RunningInstance() = this;
    SetAlpha(0);
}

void ManagerToast::OnDestroy() {
    if (RunningInstance().Get() == this) RunningInstance() = nullptr;
}

void ManagerToast::OnEnable() {
    // Deactivation stopped the routine; what is still queued shows when the manager returns.
    if (!displaying_ && !listToast_.empty()) {
        displaying_ = true;
        StartRoutine(Display());
    }
}

void ManagerToast::OnDisable() {
    // Also for a component merely disabled (which keeps routines): one display routine at a time.
    StopAllRoutines();
    displaying_ = false;
}

void ManagerToast::SetAlpha(float a) {
    if (engine::CanvasGroup* c = canvas.Get()) c->alpha = a;
}

void ManagerToast::AddToast(const std::string& mess, float time) {
    if (!listToast_.empty() && listToast_.back().mess == mess) return;
    listToast_.push_back({mess, time});
    if (listToast_.size() != 1) return;
    SetAlpha(0);
    if (isActiveAndEnabled()) {
        displaying_ = true;
        StartRoutine(Display());
    }
}

engine::Routine ManagerToast::Display() {
    displaying_ = true;
    while (!listToast_.empty()) {
        if (engine::Label* t = txtContent.Get()) t->SetText(listToast_.front().mess);
        if (engine::LayoutElement* e = layoutElement.Get()) e->preferredWidth = -1;
        if (engine::HorizontalLayoutGroup* g = layoutGroup.Get()) {
            g->controlChildWidth = true;
            g->MarkDirty();
        }
        co_await engine::NextFrame();
        if (engine::Label* t = txtContent.Get(); t && t->preferredWidth() > kMaxWidth)
            if (engine::LayoutElement* e = layoutElement.Get()) {
                e->preferredWidth = kMaxWidth;
                if (engine::HorizontalLayoutGroup* g = layoutGroup.Get()) g->MarkDirty();
            }
        for (float a = 0; a <= 1.0f; a += kFadeStepPerFrame) {
            SetAlpha(a);
            co_await engine::NextFrame();
        }
        SetAlpha(1);
        // Real time: a toast shown while the game is paused still leaves.
        co_await engine::WaitRealtime{listToast_.front().time};
        for (float a = 1.0f; a >= 0; a -= kFadeStepPerFrame) {
            SetAlpha(a);
            co_await engine::NextFrame();
        }
        SetAlpha(0);
        listToast_.pop_front();
    }
    displaying_ = false;
}

}  // namespace Brasswick
