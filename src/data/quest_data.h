#pragma once
// One step of a daily quest: resource "Data/QuestData".
#include <optional>
#include <string>
#include <vector>

namespace Brasswick {

struct QuestData {
    static constexpr const char* kPath = "Data/QuestData";

    int TYPE_QUEST = 0;  // progress code 0..3
    std::string DESCRIPTION;
    int REQUIRE = 0;    // base amount to reach
    float REWARD = 0;   // reward factor on the total booster cost
    int POINT = 0;      // quest level 1..3 within its kind
    int REWARD_TYPE = 0;

    template <class F>
    void Fields(F& f) {
        f("TYPE_QUEST", TYPE_QUEST);
        f("DESCRIPTION", DESCRIPTION);
        f("REQUIRE", REQUIRE);
        f("REWARD", REWARD);
        f("POINT", POINT);
        f("REWARD_TYPE", REWARD_TYPE);
    }
    friend bool operator==(const QuestData&, const QuestData&) = default;

    // Lookup cache, filled by the first lookup.
    static std::vector<QuestData>& listQuestData();  // the running game's
    // The whole file, read anew; does not fill the cache.
    static std::vector<QuestData> GetData();
    // The first row with that kind and level.
    static std::optional<QuestData> GetData(int questType, int questLevel);
};

}  // namespace Brasswick
