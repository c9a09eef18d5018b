/*
 * Enters five component classes in the engine's component registry in a single call.
 */
#include "home/results_register.h"

#include "engine/core/component_registry.h"
#include "home/manager_tutorial.h"
#include "home/progress_panel.h"
#include "home/results_demo.h"
#include "home/results_lose_panel.h"
#include "home/results_progress_show.h"

namespace Brasswick {

void RegisterResultsComponents() {
    // The key is a plain string, so renaming a class in C++ does not change the name it is
    // registered under.
    engine::ComponentRegistry::Register<ProgressPanel>("ProgressPanel");
    engine::ComponentRegistry::Register<ManagerTutorial>("ManagerTutorial");
    engine::ComponentRegistry::Register<LosePanel>("LosePanel");
    engine::ComponentRegistry::Register<ProgressShow>("ProgressShow");
    engine::ComponentRegistry::Register<ResultsDemo>("ResultsDemo");
}

}  // namespace Brasswick
