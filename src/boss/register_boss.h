#pragma once
namespace Brasswick {
// The boss components, under their type names.
void RegisterBossComponents();
}  // namespace Brasswick
