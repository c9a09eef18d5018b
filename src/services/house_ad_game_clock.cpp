#include "services/house_ad_game_clock.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/platform/house_ad_network.h"
#include "services/services.h"

namespace Brasswick {

namespace {
class HouseAdGameClockSystem final : public engine::System {
public:
    // At the start of the frame: what falls due this frame reaches the inbox before the game's
    // updates drain it.
    void BeginFrame() override {
        if (const auto& house = Services::Current().houseAds) house->AdvanceGameTime(engine::Time::unscaledTime());
    }
};
constexpr int kSystemOrder = 0;
}  // namespace

void InstallHouseAdGameClock(engine::Engine& engine) {
    if (!engine.FindSystem<HouseAdGameClockSystem>()) engine.EmplaceSystem<HouseAdGameClockSystem>(kSystemOrder);
}

}  // namespace Brasswick
