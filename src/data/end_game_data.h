#pragma once
// Records that travel with the saved state but are not stored themselves.
#include "data/chest_type.h"

namespace Brasswick {

// Payload of EVENT_CALCULATE_PRIZE.
struct EndGameData {
    bool isWin = false;
    float percentage = 0;  // share of the level completed, 0..1; 1 on a win
    bool isBonus = false;

    template <class F>
    void Fields(F& f) {
        f("isWin", isWin);
        f("percentage", percentage);
        f("isBonus", isBonus);
    }
};

// The chest the chest popup opens.
struct ChestData {
    ChestType type = ChestType::BLUE;

    template <class F>
    void Fields(F& f) {
        f("type", type);
    }
};

}  // namespace Brasswick
