#pragma once
// Saved cosmetic ids are indexes into the skin shop's item lists: every one is parsed and checked
// against those lists before the game uses it, so a damaged record cannot index past them.
#include <string_view>
#include <vector>

namespace Brasswick {

class GameData;

namespace OwnedCosmetics {

// What "no limit known" means for `count` (the item table could not be read): only negative ids
// are refused.
inline constexpr int kUnknownCount = -1;
inline constexpr int kDefaultBody = 0;
inline constexpr int kNoHat = -1;

// The ids of a comma-joined list ("0,3,5"); parts that are empty, not integers or not in
// [0, count) are left out with a log line naming `what`. Repeated ids are kept once.
std::vector<int> ParseIds(std::string_view joined, int count, std::string_view what);

// The selected body when it is a valid index, else the default body.
int ValidBody(int id, int bodyCount);
// The selected hat when it is a valid index or "no hat", else no hat.
int ValidHead(int id, int headCount);

// Puts invalid selections in `data` back to the defaults (logged); true when anything changed.
bool RepairSelection(GameData& data, int bodyCount, int headCount);

}  // namespace OwnedCosmetics
}  // namespace Brasswick
