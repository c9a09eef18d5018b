#pragma once
namespace Brasswick {
// The parts of a bonus level's gold piles, under their document type names.
void RegisterBonusComponents();
}  // namespace Brasswick
