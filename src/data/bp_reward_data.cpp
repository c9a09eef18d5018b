/*
 * Reads the battle-pass reward table, whole or one reward at a time, with the lookup rows kept per
 * running engine.
 */
#include "data/bp_reward_data.h"

#include "data/table_file.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
// The running game's lookup cache of the table.
struct BattlePassRewardTable {
    std::vector<BPRewardData> rows;
};
}  // namespace

std::vector<BPRewardData>& BPRewardData::listBPData() { return engine::EngineLocal<BattlePassRewardTable>().rows; }

std::vector<BPRewardData> BPRewardData::GetListData() { return ReadTableFile<BPRewardData>(kPath); }

std::optional<BPRewardData> BPRewardData::GetData(int level, int isPremium) {
    // A level can have a normal and a premium row, so the level alone would not tell them apart.
    return LookupTableRow(listBPData(), kPath, [&](const BPRewardData& row) {
        return row.LEVEL == level && row.IS_PREMIUM == isPremium;
    });
}

}  // namespace Brasswick
