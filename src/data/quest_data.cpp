/*
 * Finds quest steps by kind and level in the running game's cached rows, while whole-table reads
 * go to the file and leave that cache untouched.
 */
#include "data/quest_data.h"

#include "data/table_file.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
// The running game's lookup cache of the table.
struct QuestTable {
    std::vector<QuestData> rows;
};
}  // namespace

std::vector<QuestData>& QuestData::listQuestData() { return engine::EngineLocal<QuestTable>().rows; }

std::vector<QuestData> QuestData::GetData() { return ReadTableFile<QuestData>(kPath); }

// Both numbers must match; of duplicate rows the first in file order wins.
std::optional<QuestData> QuestData::GetData(int questType, int questLevel) {
    return LookupTableRow(listQuestData(), kPath, [&](const QuestData& row) {
        return row.TYPE_QUEST == questType && row.POINT == questLevel;
    });
}

}  // namespace Brasswick
