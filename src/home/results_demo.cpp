/*
 * Opens one of four displays when the scene starts, chosen by show; a value other than "tutorial",
 * "lose" or "battle" gives the win panel.
 */
#include "home/results_demo.h"

#include "core/ez.h"
#include "data/data_use_in_game.h"

namespace Brasswick {

void ResultsDemo::Start() {
    // Loads only when there is no record yet, so one already in memory is kept.
    if (!DataUseInGame::gameData()) DataUseInGame::LoadData();
    if (show == "tutorial") {
        ManagerTutorial* t = tutorial.Get();
        if (!t) {
            Ez::LogError("ResultsDemo: no tutorial manager to show");
            return;
        }
        t->Init();
        t->ShowTut(TutType::GAME_START, tutorialTarget.Get(), true, false);
        return;
    }
    ProgressPanel* p = panel.Get();
    if (!p) {
        Ez::LogError("ResultsDemo: no results panel to open");
        return;
    }
    p->gameObject()->SetActive(true);
    if (show == "lose")
        p->Init(false, 0.4f, false);
    else if (show == "battle")
        p->BrInit(0);
    else
        p->Init(true, 1.0f, false);
}

}  // namespace Brasswick
