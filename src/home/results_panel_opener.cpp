/*
 * Hands a finished level's result to the results panel, making the panel active before Init fills
 * it. A null object or one without a ProgressPanel gives false, which tells the caller that
 * nothing was opened.
 */
#include "home/results_panel_opener.h"

#include "core/ez.h"
#include "engine/core/game_object.h"
#include "home/progress_panel.h"

namespace Brasswick {

bool OpenResultsPanel(engine::GameObject* panel, const EndGameData& data) {
    ProgressPanel* results = panel ? panel->GetComponent<ProgressPanel>() : nullptr;
    if (!results) {
        Ez::LogError("UIController: no results panel (panelProgress) in the scene; the level's result is not shown");
        return false;
    }
    panel->SetActive(true);
    results->Init(data.isWin, data.percentage, data.isBonus);
    return true;
}

}  // namespace Brasswick
