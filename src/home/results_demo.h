#pragma once
// The demo scenes of the level results and the tutorial: opens the results panel as after a win,
// a loss or a battle royale match, or shows the first tutorial step on a start button.
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "home/manager_tutorial.h"
#include "home/progress_panel.h"

namespace Brasswick {

class ResultsDemo : public engine::Component {
public:
    engine::Handle<ProgressPanel> panel;
    engine::Handle<ManagerTutorial> tutorial;
    engine::Handle<engine::GameObject> tutorialTarget;
    std::string show = "win";  // "win", "lose", "battle" or "tutorial"

    template <class F>
    void Fields(F& f) {
        f("panel", panel);
        f("tutorial", tutorial);
        f("tutorialTarget", tutorialTarget);
        f("show", show);
    }

    void Start() override;
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
