#pragma once
// Daily quests as saved.
#include <vector>

#include "data/chest_type.h"

namespace Brasswick {

struct Quest {
    bool isComplete = false;  // claimed
    bool isFirstInit = true;  // not drawn yet
    int questType = -1;
    int questLevel = -1;
    int requiredProgress = 0;
    int currentProgress = 0;
    float rewardAmount = 0;  // coins

    template <class F>
    void Fields(F& f) {
        f("isComplete", isComplete);
        f("isFirstInit", isFirstInit);
        f("questType", questType);
        f("questLevel", questLevel);
        f("requiredProgress", requiredProgress);
        f("currentProgress", currentProgress);
        f("rewardAmount", rewardAmount);
    }
    friend bool operator==(const Quest&, const Quest&) = default;
};

struct QuestStats {
    static constexpr int kQuestCount = 3;

    ChestType currentChestType = ChestType::PURPLE;  // the chest the quest points pay next
    // When the daily quests renew, in local seconds since 0001-01-01 (see local_time.h). Kept in
    // double precision: a float is off by up to half an hour at this magnitude.
    double nextDateToSeconds = 0;
    int currentPointProgress = 0;
    std::vector<Quest> listQuest = std::vector<Quest>(kQuestCount);

    template <class F>
    void Fields(F& f) {
        f("currentChestType", currentChestType);
        f("nextDateToSeconds", nextDateToSeconds);
        f("currentPointProgress", currentPointProgress);
        f("listQuest", listQuest);
    }
    friend bool operator==(const QuestStats&, const QuestStats&) = default;
};

}  // namespace Brasswick
