#pragma once
namespace Brasswick {
// Registers the ad, consent and house-ad component types for documents.
void RegisterServiceComponents();
}  // namespace Brasswick
