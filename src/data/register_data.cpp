/*
 * Adds the DataUseInGame component type to the engine's registry under that name.
 */
#include "data/register_data.h"

#include "data/data_use_in_game.h"
#include "engine/core/component_registry.h"

namespace Brasswick {

void RegisterDataComponents() { engine::ComponentRegistry::Register<DataUseInGame>("DataUseInGame"); }

}  // namespace Brasswick
