#pragma once
// Shows and hides the first-time tutorial's steps: a pointing hand over a dark shade, with the
// pointed-at control lifted above the shade so that only it can be pressed. It owns no progress;
// GameData::currentTut is moved on by the screens that own each feature. One per Gameplay scene.
#include <string>
#include <vector>

#include "core/easy_button.h"
#include "core/manager_spine.h"
#include "data/tut_type.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_types.h"
#include "home/tutorial_data.h"
#include "home/tutorial_lift.h"

namespace Brasswick {


class ManagerTutorial : public engine::Component {
public:
    // The shade's colour while a step is shown with it: black at 180/255.
    static constexpr float kShadeAlpha = 180.0f / 255.0f;
    static constexpr const char* kTapAnimation = "tap_1";

    engine::Handle<engine::GameObject> node;       // the tutorial layer over the screens
    engine::Handle<EasyButton> imgShadow;          // the shade; its button hides the step when allowed
    engine::Handle<engine::Label> txtContent;
    engine::Handle<ManagerSpine> animHand;         // the pointing hand
    TutType currentTuT = TutType::NONE;            // the step on screen
    engine::Handle<engine::GameObject> target;     // the lifted control
    std::vector<TuTData> listTuT;

    template <class F>
    void Fields(F& f) {
        f("node", node);
        f("imgShadow", imgShadow);
        f("txtContent", txtContent);
        f("animHand", animHand);
    }

    // The manager of the scene; null when none is alive.
    static ManagerTutorial* Instance();
    // The step on screen; NONE when none (or no manager).
    static TutType CurrentTuT();
    // Hides `id` if it is the step on screen and raises EVENT_TUT_DONE with it; else nothing.
    static void Hide(TutType id);

    // Becomes the scene's manager, registers the steps and hides the layer. Called by the home
    // screen at its start.
    void Init();
    // Shows step `id` on `obj`, the hand on `subPos` when given (a point inside a list), else on
    // `obj`. Nothing for an id without a registered step or a missing object (logged).
    void ShowTut(TutType id, engine::GameObject* obj, bool shadow, bool canHide, engine::GameObject* subPos = nullptr);
    // Shows the hand at a point of the canvas and plays `animation` on it.
    void PointAt(glm::vec2 canvasPoint, const std::string& animation);
    // Hides whatever is on screen, without an event: the lifted control goes back where it was.
    void Hide();

    // The registered step of `id`; null when there is none.
    const TuTData* Find(TutType id) const;
    bool handShown() const;

    void OnDestroy() override;
    unsigned frameHooks() const override { return 0; }

private:
    engine::Routine PointWhenLaidOut(engine::Handle<engine::GameObject> at);
    void PutTargetBack();

    TutorialLift lift_;
    engine::RoutineId pointRoutine_ = 0;
};

}  // namespace Brasswick
