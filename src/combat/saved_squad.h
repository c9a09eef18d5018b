#pragma once
// Folding of the saved squad: five saved entries of one rank become one entry of the next rank.
#include <vector>

#include "data/player_items.h"

namespace Brasswick {

// Folds until no rank has five entries; returns how many folds were made.
int FoldSavedSquad(std::vector<CharacterData>& list);

}  // namespace Brasswick
