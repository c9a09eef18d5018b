/*
 * Rebuilds a season by reading both tables once and matching rows on their LEVEL and IS_PREMIUM
 * values, not their position. Both lists grow together, so index level - 1 means the same level in
 * each.
 */
#include "data/battle_pass_slots.h"

#include "data/bp_progress_data.h"

namespace Brasswick {
namespace {

// The first match wins over later duplicates. The pointer leads into `rows`, so it is valid only
// while that vector stays unchanged.
template <class T, class Match>
const T* FirstRow(const std::vector<T>& rows, Match matches) {
    for (const T& row : rows)
        if (matches(row)) return &row;
    return nullptr;
}

}  // namespace

void BuildBattlePass(std::vector<BPRewordSlot>& slots, std::vector<BPProgressSlot>& progress) {
    const std::vector<BPRewardData> rewards = BPRewardData::GetListData();
    const std::vector<BPProgressData> needs = BPProgressData::GetListData();
    // Two rows make a level: 61 rows give 30 levels, and fewer than 2 leave both lists empty.
    const int levels = static_cast<int>(rewards.size()) / 2;
    slots.clear();
    progress.clear();
    slots.reserve(static_cast<size_t>(levels));
    progress.reserve(static_cast<size_t>(levels));
    for (int level = 1; level <= levels; ++level) {
        BPRewordSlot slot;
        auto rowOf = [&](int premium) {
            return FirstRow(rewards, [&](const BPRewardData& r) { return r.LEVEL == level && r.IS_PREMIUM == premium; });
        };
        if (const BPRewardData* normal = rowOf(0)) slot.dataNormal = *normal;
        if (const BPRewardData* premium = rowOf(1)) slot.dataPremium = *premium;
        slots.push_back(slot);

        BPProgressSlot need;
        need.level = level;
        if (const BPProgressData* row = FirstRow(needs, [&](const BPProgressData& r) { return r.LEVEL == level; }))
            need.requiredProgress = row->ENEMY_REQUIRED;
        progress.push_back(need);
    }
}

}  // namespace Brasswick
