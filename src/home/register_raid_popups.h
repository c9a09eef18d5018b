#pragma once
// The raid popups' component types, so popup and scene documents can name them.
namespace Brasswick {

void RegisterRaidPopupComponents();

}  // namespace Brasswick
