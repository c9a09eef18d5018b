#pragma once
// Opens the level results panel with the outcome the level sent.
#include "data/end_game_data.h"

namespace engine {
class GameObject;
}

namespace Brasswick {

// Activates `panel` and initialises the results panel on it; false (logged) when there is none.
bool OpenResultsPanel(engine::GameObject* panel, const EndGameData& data);

}  // namespace Brasswick
