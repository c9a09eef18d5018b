#pragma once
// A streak-evening random draw: after enough failures in a row a success is certain, and a success
// straight after an unbroken run of successes is refused. Used for critical hits and chests.
namespace Brasswick {

class BalanceRatio {
public:
    float chance = 0.0f;
    int win = 0;
    int lose = 0;
    int total = 0;
    float sureWin = -1.0f;

    // Keeps `win`, as the owner's earlier successes still count against a streak.
    void Init(float chance);
    bool Calculate();
    void Win();
    void Lose();
};

}  // namespace Brasswick
