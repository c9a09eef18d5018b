/*
 * Reads the whole table afresh on request, or finds one level's row by way of the static list
 * given to LookupTableRow.
 */
#include "data/bp_progress_data.h"

#include "data/table_file.h"

namespace Brasswick {

std::vector<BPProgressData> BPProgressData::listBPProgress;

std::vector<BPProgressData> BPProgressData::GetListData() { return ReadTableFile<BPProgressData>(kPath); }

std::optional<BPProgressData> BPProgressData::GetData(int level) {
    return LookupTableRow(listBPProgress, kPath, [&](const BPProgressData& row) { return row.LEVEL == level; });
}

}  // namespace Brasswick
