#pragma once
// One achievement: resource "Data/AchievementData". Copies of the rows live in the saved record.
#include <optional>
#include <string>
#include <vector>

namespace Brasswick {

struct AchievementData {
    static constexpr const char* kPath = "Data/AchievementData";

    int TYPE_QUEST = 0;  // progress code 0..9
    std::string DESCRIPTION;
    int REQUIRED = 0;
    float REWARD_AMOUNT = 0;
    int PHASE_LEVEL = 0;   // 1..5 within its kind
    int REWARD_TYPE = 0;   // 0 coins, 1 diamonds, 3 chest
    int REWARD_LEVEL = 0;  // the ChestType of a chest reward

    template <class F>
    void Fields(F& f) {
        f("TYPE_QUEST", TYPE_QUEST);
        f("DESCRIPTION", DESCRIPTION);
        f("REQUIRED", REQUIRED);
        f("REWARD_AMOUNT", REWARD_AMOUNT);
        f("PHASE_LEVEL", PHASE_LEVEL);
        f("REWARD_TYPE", REWARD_TYPE);
        f("REWARD_LEVEL", REWARD_LEVEL);
    }
    friend bool operator==(const AchievementData&, const AchievementData&) = default;

    static std::vector<AchievementData>& listAchievementData();  // the running game's
    static std::vector<AchievementData> GetListData();
    static std::optional<AchievementData> GetData(int questType, int phaseLevel);
};

}  // namespace Brasswick
