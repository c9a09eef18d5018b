#include "home/home_tutorial.h"

#include "core/ez.h"
#include "engine/core/game_object.h"
#include "home/manager_tutorial.h"

namespace Brasswick::HomeTutorial {

void Init(engine::GameObject* managerObject) {
    ManagerTutorial* manager = managerObject ? managerObject->GetComponent<ManagerTutorial>() : nullptr;
    if (!manager) {
        Ez::LogError("UIController: no tutorial manager (managerTutorial) in the scene; no tutorial steps are shown");
        return;
    }
    manager->Init();
}

void Show(TutType step, engine::GameObject* target) {
    // A hidden button has nothing to point at (its screen may not be in this build).
    if (!target || !target->activeInHierarchy()) return;
    if (ManagerTutorial* manager = ManagerTutorial::Instance())
        manager->ShowTut(step, target, /*shadow=*/true, /*canHide=*/false);
}

void Hide(TutType step) { ManagerTutorial::Hide(step); }

}  // namespace Brasswick::HomeTutorial
