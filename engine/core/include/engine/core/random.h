#pragma once
// One seedable generator behind every draw of the game, so a seed replays a run.
#include <cstdint>

namespace engine {

namespace Random {
void Seed(uint64_t seed);
uint64_t NextU64();
// Integer in [from, to); `from` when the range is empty.
int Range(int from, int to);
// Float in [from, to], both ends included.
float Range(float from, float to);
// Float in [0, 1].
float Value();
}  // namespace Random

}  // namespace engine
