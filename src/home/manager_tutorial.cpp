/*
 * Runs one tutorial step at a time on the tutorial layer. Init has to come first: it makes this
 * manager the one Instance returns and fills the step list that ShowTut looks ids up in. ShowTut
 * lifts the control into the layer, raises EVENT_TUT_SHOW and leaves the hand to a routine at the
 * end of the frame. Both Hide forms undo this, but only the one given a step id raises
 * EVENT_TUT_DONE.
 */
#include "home/manager_tutorial.h"

#include <string>

#include "core/ez.h"
#include "core/manager_event.h"
#include "core/manager_spine.h"
#include "engine/core/scene.h"
#include "home/results_canvas_point.h"
#include "home/tutorial_steps.h"
#include "engine/core/engine.h"

namespace Brasswick {
namespace {
// The running game's one tutorial manager, held by its engine.
struct RunningManagerTutorial {
    engine::Handle<ManagerTutorial> instance;
};
engine::Handle<ManagerTutorial>& Current() { return engine::EngineLocal<RunningManagerTutorial>().instance; }
void SetActive(engine::GameObject* g, bool active) {
    if (g && g->activeSelf() != active) g->SetActive(active);
}
}  // namespace

ManagerTutorial* ManagerTutorial::Instance() { return Current().Get(); }

TutType ManagerTutorial::CurrentTuT() {
    ManagerTutorial* m = Instance();
    return m ? m->currentTuT : TutType::NONE;
}

void ManagerTutorial::Hide(TutType id) {
    ManagerTutorial* m = Instance();
    // NONE is refused explicitly: with no step on screen it would equal currentTuT and raise a
    // done event for nothing.
    if (!m || id == TutType::NONE || id != m->currentTuT) return;
    if (m->animHand) SetActive(m->animHand->gameObject(), false);
    m->Hide();
    // Raised after the step is gone, so a listener sees NONE as the current step and can show the
    // next one without it being hidden again.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_TUT_DONE, id);
}

void ManagerTutorial::Init() {
    Current() = this;
    if (EasyButton* shade = imgShadow.Get()) shade->OnClick([this] { Hide(); });
    listTuT.clear();
    for (TutType id : TutorialSteps::Showable()) listTuT.push_back(TuTData{id, ""});
    Hide();
}

const TuTData* ManagerTutorial::Find(TutType id) const {
    for (const TuTData& d : listTuT)
        if (d.ID == id) return &d;
    return nullptr;
}

void ManagerTutorial::ShowTut(TutType id, engine::GameObject* obj, bool shadow, bool canHide, engine::GameObject* subPos) {
    // The checks come before anything is changed, so a refused call leaves the step on screen as
    // it was.
    const TuTData* data = Find(id);
    if (!data) return;
    if (!obj || !obj->alive()) {
        Ez::LogError("tutorial: step " + std::string(TutorialSteps::Name(id)) + " has nothing to point at");
        return;
    }
    engine::GameObject* layer = node.Get();
    if (!layer) {
        Ez::LogError("tutorial: the manager has no layer to show steps on");
        return;
    }
    // Lifting an ancestor of the layer into the layer would make a loop in the hierarchy.
    if (layer->transform().IsChildOf(&obj->transform())) {
        Ez::LogError("tutorial: step " + std::string(TutorialSteps::Name(id)) + " points at " + obj->name() +
                     ", which holds the tutorial layer itself; not shown");
        return;
    }
    // A step shown over another (or again on the same control) first returns the earlier control,
    // so that no control is left stranded in the tutorial layer.
    PutTargetBack();
    currentTuT = id;
    SetActive(layer, true);
    if (EasyButton* shade = imgShadow.Get()) {
        SetActive(shade->gameObject(), shadow);
        shade->SetDisable(!canHide);
        if (auto* image = shade->gameObject()->GetComponent<engine::Image>())
            image->color = shadow ? engine::UiColor{0, 0, 0, kShadeAlpha} : engine::UiColor{0, 0, 0, 0};
    }
    lift_.Lift(*obj, *layer);
    target = obj;
    // A pending routine of an earlier step would still move the hand to the old control.
    if (pointRoutine_) StopRoutine(pointRoutine_);
    pointRoutine_ = StartRoutine(PointWhenLaidOut(subPos ? subPos : obj));
    if (txtContent) txtContent->SetText(data->Content);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_TUT_SHOW, id);
}

engine::Routine ManagerTutorial::PointWhenLaidOut(engine::Handle<engine::GameObject> at) {
    // The layout of the frame has settled by its end.
    co_await engine::WaitEndOfFrame{};
    // The wait is over, so Hide and ShowTut have no routine left to stop.
    pointRoutine_ = 0;
    if (engine::GameObject* g = at.Get()) PointAt(CanvasCenterOf(*g), kTapAnimation);
}

void ManagerTutorial::PointAt(glm::vec2 canvasPoint, const std::string& animation) {
    ManagerSpine* hand = animHand.Get();
    if (!hand) return;
    engine::GameObject* g = hand->gameObject();
    SetActive(g, true);
    MoveToCanvasPoint(*g, canvasPoint);
    g->transform().SetAsLastSibling();
    hand->PlayAnim(animation, true);
}

bool ManagerTutorial::handShown() const {
    ManagerSpine* hand = animHand.Get();
    return hand && hand->gameObject()->activeInHierarchy();
}

void ManagerTutorial::PutTargetBack() {
    lift_.PutBack();
    target.Reset();
}

void ManagerTutorial::Hide() {
    // A routine still waiting for the frame's end would bring the hand back after the step is
    // hidden.
    if (pointRoutine_) {
        StopRoutine(pointRoutine_);
        pointRoutine_ = 0;
    }
    PutTargetBack();
    currentTuT = TutType::NONE;
    if (animHand) SetActive(animHand->gameObject(), false);
    SetActive(node.Get(), false);
}

void ManagerTutorial::OnDestroy() {
    // A newer manager may already have taken over in Init; its registration must survive this
    // one's end.
    if (Current().Get() == this) Current().Reset();
}

}  // namespace Brasswick
