/*
 * Connects the results panel's rewards to the home screen's currency labels, looking the
 * UIController up on each call so that no pointer outlives its scene.
 */
#include "home/results_counters.h"

#include "home/results_canvas_point.h"
#include "home/ui_controller.h"
#include "engine/core/engine.h"

namespace Brasswick::Results {
namespace {

class HomeScreenCounters final : public Counters {
public:
    std::optional<glm::vec2> CanvasPointOf(RewardType type) override {
        UIController* home = UIController::instance();
        if (!home) return std::nullopt;
        // Every type but DIAMOND counts as coins, here and in Add.
        engine::Label* label = type == RewardType::DIAMOND ? home->txtDiamond.Get() : home->txtCoin.Get();
        if (!label) return std::nullopt;
        // Qualified because this class's own CanvasPointOf hides the free function.
        return Brasswick::CanvasPointOf(*label->gameObject());
    }
    void Add(RewardType type, int amount) override {
        UIController* home = UIController::instance();
        if (!home) return;
        if (type == RewardType::DIAMOND)
            home->UpdateDiamondByAmount(amount);
        else
            home->UpdateCoinByAmount(amount);
    }
};

}  // namespace

Counters& HomeCounters() { return engine::EngineLocal<HomeScreenCounters>(); }

}  // namespace Brasswick::Results
