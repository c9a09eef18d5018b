#pragma once
// Listens, inside one Gameplay scene, for the level's start (EVENT_GAME_START, from whatever
// started it) and its end: the first EVENT_CALCULATE_PRIZE
// gives the result; an EVENT_GAME_OVER without a prize record after it is kept as a fallback. It
// lives and dies with the scene, so its bus registrations never outlast the level they watch.
#include <optional>

#include "core/my_event.h"
#include "engine/core/component.h"

namespace Brasswick {

class LevelEndWatch : public engine::Component {
public:
    unsigned frameHooks() const override { return 0; }
    void Awake() override;

    void OnGameStart(const EventPayload& payload);
    void OnGameOver(const EventPayload& payload);
    void OnCalculatePrize(const EventPayload& payload);
    void OnRewardRaidOver(const EventPayload& payload);

    bool started = false;
    // The level's result once its prize record came (later records are ignored).
    std::optional<bool> prizeResult;
    // The first game over seen, in case no prize record follows.
    std::optional<bool> gameOverResult;
    // A raid from the menu ended: it pays through its chest, with no prize record.
    bool raidRewardOver = false;
};

}  // namespace Brasswick
