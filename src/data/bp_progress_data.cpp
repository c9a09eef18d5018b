/*
 * Reads the battle-pass progress table, whole or one level at a time, with the lookup rows kept
 * per running engine.
 */
#include "data/bp_progress_data.h"

#include "data/table_file.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
// The running game's lookup cache of the table.
struct BattlePassProgressTable {
    std::vector<BPProgressData> rows;
};
}  // namespace

std::vector<BPProgressData>& BPProgressData::listBPProgress() { return engine::EngineLocal<BattlePassProgressTable>().rows; }

std::vector<BPProgressData> BPProgressData::GetListData() { return ReadTableFile<BPProgressData>(kPath); }

std::optional<BPProgressData> BPProgressData::GetData(int level) {
    // Matches the LEVEL field, not the row's position, so the table's order does not decide the
    // match.
    return LookupTableRow(listBPProgress(), kPath, [&](const BPProgressData& row) { return row.LEVEL == level; });
}

}  // namespace Brasswick
