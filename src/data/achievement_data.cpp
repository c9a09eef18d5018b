/*
 * Loads the achievement table and finds a row by quest type and phase level together. GetListData
 * reads the file on each call and leaves the shared list alone.
 */
#include "data/achievement_data.h"

#include "data/table_file.h"

namespace Brasswick {

std::vector<AchievementData> AchievementData::listAchievementData;

std::vector<AchievementData> AchievementData::GetListData() { return ReadTableFile<AchievementData>(kPath); }

std::optional<AchievementData> AchievementData::GetData(int questType, int phaseLevel) {
    return LookupTableRow(listAchievementData, kPath, [&](const AchievementData& row) {
        return row.TYPE_QUEST == questType && row.PHASE_LEVEL == phaseLevel;
    });
}

}  // namespace Brasswick
