#pragma once
namespace Brasswick {
// Registers the enemy units' component types under the names their documents use.
void RegisterEnemyComponents();
}  // namespace Brasswick
