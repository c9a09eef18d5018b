/*
 * Reads the achievement table, either whole through GetListData or as one row through GetData,
 * which searches with the running engine's cached rows.
 */
#include "data/achievement_data.h"

#include "data/table_file.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
// The running game's lookup cache of the table.
struct AchievementTable {
    std::vector<AchievementData> rows;
};
}  // namespace

std::vector<AchievementData>& AchievementData::listAchievementData() { return engine::EngineLocal<AchievementTable>().rows; }

std::vector<AchievementData> AchievementData::GetListData() { return ReadTableFile<AchievementData>(kPath); }

std::optional<AchievementData> AchievementData::GetData(int questType, int phaseLevel) {
    // Both numbers must match, since phase levels start again at 1 within each quest type.
    return LookupTableRow(listAchievementData(), kPath, [&](const AchievementData& row) {
        return row.TYPE_QUEST == questType && row.PHASE_LEVEL == phaseLevel;
    });
}

}  // namespace Brasswick
