#pragma once
// The home screen's calls into the tutorial: every step it shows has the shade, cannot be hidden
// by tapping it and points at the button itself.
#include "data/tut_type.h"

namespace engine {
class GameObject;
}

namespace Brasswick::HomeTutorial {

// Brings up the tutorial manager on `managerObject` (at home start); logged when there is none.
void Init(engine::GameObject* managerObject);
// Shows `step` on `target`; nothing when the target is missing or hidden, or without a manager.
void Show(TutType step, engine::GameObject* target);
// Hides `step` if it is the one on screen.
void Hide(TutType step);

}  // namespace Brasswick::HomeTutorial
