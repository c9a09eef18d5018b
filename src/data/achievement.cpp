/*
 * Extends a saved list without touching existing entries: 3 entries against 5 rows gain ids 3 and
 * 4.
 */
#include "data/achievement.h"

namespace Brasswick {

void AppendAchievements(std::vector<Achievement>& list, const std::vector<AchievementData>& table) {
    for (size_t i = list.size(); i < table.size(); ++i) {
        Achievement a;
        a.id = static_cast<int>(i);
        a.data = table[i];
        list.push_back(a);
    }
}

}  // namespace Brasswick
