#pragma once
// A saved achievement: its table row copied in, and the player's progress on it.
#include <vector>

#include "data/achievement_data.h"

namespace Brasswick {

struct Achievement {
    int id = 0;  // the row's position in the achievement table
    AchievementData data;
    bool isClaimed = false;
    int currentProgress = 0;

    template <class F>
    void Fields(F& f) {
        f("id", id);
        f("data", data);
        f("isClaimed", isClaimed);
        f("currentProgress", currentProgress);
    }
    friend bool operator==(const Achievement&, const Achievement&) = default;
};

// Appends an unclaimed entry for every row of `table` from position list.size() on, so a list
// built from an older, shorter table gains the new rows.
void AppendAchievements(std::vector<Achievement>& list, const std::vector<AchievementData>& table);

}  // namespace Brasswick
