/*
 * Finds a reward by level and track together, because a level has a row on both tracks and its
 * number alone is ambiguous.
 */
#include "data/bp_reward_data.h"

#include "data/table_file.h"

namespace Brasswick {

std::vector<BPRewardData> BPRewardData::listBPData;

std::vector<BPRewardData> BPRewardData::GetListData() { return ReadTableFile<BPRewardData>(kPath); }

std::optional<BPRewardData> BPRewardData::GetData(int level, int isPremium) {
    return LookupTableRow(listBPData, kPath, [&](const BPRewardData& row) {
        return row.LEVEL == level && row.IS_PREMIUM == isPremium;
    });
}

}  // namespace Brasswick
