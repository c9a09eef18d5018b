#pragma once
// The raid menu's behaviours under their document type names.
namespace Brasswick {

void RegisterRaidMenuComponents();

}  // namespace Brasswick
