#pragma once
// Frame time of the running engine. Scaled time stops at a zero time scale; unscaled does not.
#include <cstdint>

namespace engine {

struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static double time();
    static double unscaledTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    // The fixed step currently being simulated; deltaTime inside FixedUpdate.
    static bool inFixedStep();
    static uint64_t frameCount();
};

}  // namespace engine
