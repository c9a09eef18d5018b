/*
 * Calculate tries its rules in order: zero chance, refusal after a streak, certain success, then a
 * random draw. Win and Lose record an outcome in the same counters without drawing.
 */
#include "combat/balance_ratio.h"

#include "engine/core/random.h"

namespace Brasswick {

void BalanceRatio::Init(float c) {
    chance = c;
    lose = 0;
    total = 0;
    // A chance of 0.25 gives 4: after four losses in a row, the next attempt that passes the
    // streak check succeeds.
    sureWin = c == 0.0f ? -1.0f : 1.0f / c;
}

bool BalanceRatio::Calculate() {
    if (sureWin == -1.0f) return false;
    // Integer quotient: 1 only while every counted attempt succeeded.
    if (total >= 1 && chance < static_cast<float>(win / total)) {
        total += 1;
        lose += 1;
        return false;
    }
    if (sureWin <= static_cast<float>(lose)) {
        lose = 0;
        total += 2;
        win += 1;
        return true;
    }
    const float r = engine::Random::Range(0.0f, 1.0f);
    total += 1;
    if (r < chance) {
        lose = 0;
        win += 1;
        return true;
    }
    lose += 1;
    return false;
}

void BalanceRatio::Win() {
    lose = 0;
    total += 1;
    win += 1;
}

void BalanceRatio::Lose() {
    lose += 1;
    total += 1;
}

}  // namespace Brasswick
