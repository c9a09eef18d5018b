#pragma once
// Where the results panel's flying coins and diamonds land: the home screen's currency labels,
// which catch up with the saved amount as each one arrives.
#include <glm/vec2.hpp>
#include <optional>

#include "home/results_reward_type.h"

namespace Brasswick::Results {

class Counters {
public:
    virtual ~Counters() = default;
    // The point of the canvas the rewards of `type` fly to; none without a label to fly to.
    virtual std::optional<glm::vec2> CanvasPointOf(RewardType type) = 0;
    // Adds `amount` to the number the label of `type` shows.
    virtual void Add(RewardType type, int amount) = 0;
};

// The labels of the scene's home screen (nothing happens while there is none).
Counters& HomeCounters();

}  // namespace Brasswick::Results
