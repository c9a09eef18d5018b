#pragma once
// Tutorial steps on controls inside the raid menu's popups. The tutorial layer normally sits with
// the home screen, below the popups, where a lifted popup control would vanish behind its own
// popup; while such a step is shown the layer is raised above the popups, and it goes back home
// when the step is hidden.
#include "data/tut_type.h"

namespace engine {
class GameObject;
}

namespace Brasswick::RaidMenuTutorial {

// Shows `step` on `target` with the shade, not hideable, the hand on `pointAt` (or the target).
// Nothing when the target is hidden or there is no tutorial manager.
void Show(TutType step, engine::GameObject* target, engine::GameObject* pointAt = nullptr);
// Hides `step` if it is the one on screen.
void Hide(TutType step);

}  // namespace Brasswick::RaidMenuTutorial
