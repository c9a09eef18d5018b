#pragma once
namespace Brasswick {
// Level objects, their authored parts and the level manager, under their document type names.
void RegisterLevelComponents();
}  // namespace Brasswick
