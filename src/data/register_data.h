#pragma once
// Component types of the saved-state module, so scene documents can name them.
namespace Brasswick {

void RegisterDataComponents();

}  // namespace Brasswick
