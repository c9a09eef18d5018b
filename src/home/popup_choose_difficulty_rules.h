#pragma once
// Which difficulties the difficulty popup offers for a raid's saved progress (the highest
// difficulty unlocked, counting one past NIGHTMARE once that is won).
namespace Brasswick::ChooseDifficultyRules {

inline constexpr int kDifficultyCount = 3;  // NORMAL, HARD, NIGHTMARE
inline constexpr int kMaxProgress = kDifficultyCount;

// Saved progress outside 0..3 (a damaged record) read as the nearest sane value.
constexpr int ClampProgress(int mapProgress) {
    return mapProgress < 0 ? 0 : (mapProgress > kMaxProgress ? kMaxProgress : mapProgress);
}
// The won mark of difficulty i.
constexpr bool IsWon(int difficulty, int mapProgress) { return difficulty < ClampProgress(mapProgress); }
// Difficulty i can be chosen.
constexpr bool IsOpen(int difficulty, int mapProgress) {
    return difficulty >= 0 && difficulty < kDifficultyCount && difficulty <= ClampProgress(mapProgress);
}

}  // namespace Brasswick::ChooseDifficultyRules
