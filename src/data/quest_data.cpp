/*
 * Serves quest steps from the table file, either as a fresh full list or as one cached row matched
 * on both kind and level.
 */
#include "data/quest_data.h"

#include "data/table_file.h"

namespace Brasswick {

std::vector<QuestData> QuestData::listQuestData;

std::vector<QuestData> QuestData::GetData() { return ReadTableFile<QuestData>(kPath); }

std::optional<QuestData> QuestData::GetData(int questType, int questLevel) {
    return LookupTableRow(listQuestData, kPath, [&](const QuestData& row) {
        return row.TYPE_QUEST == questType && row.POINT == questLevel;
    });
}

}  // namespace Brasswick
