#pragma once
namespace Brasswick {

// The squad's component types, by the names content documents use.
void RegisterCombatComponents();

}  // namespace Brasswick
