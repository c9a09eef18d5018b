#pragma once
// The home screen's component types, so scene documents can name them.
namespace Brasswick {

void RegisterHomeComponents();

}  // namespace Brasswick
