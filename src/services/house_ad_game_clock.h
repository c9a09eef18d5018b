#pragma once
// Headless, the house ads' load and show delays count the game's unscaled time, as the ad pacing
// does: a system hands the network the game clock at the start of every frame.
namespace engine {
class Engine;
}

namespace Brasswick {

// Once per engine; the network is the one installed in Services, looked up each frame.
void InstallHouseAdGameClock(engine::Engine& engine);

}  // namespace Brasswick
