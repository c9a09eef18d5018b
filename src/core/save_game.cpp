/*
 * Hands out the one SaveGame held by the running engine.
 */
#include "core/save_game.h"

#include "engine/core/engine.h"

namespace Brasswick {

SaveGame& SaveGame::Get() { return engine::EngineLocal<SaveGame>(); }

}  // namespace Brasswick
