/*
 * Keeps what the game asks of the device, such as frame rate and screen size, as plain values per
 * engine. Setters go through the running engine's own record; getters only look for one and
 * otherwise answer from constant defaults. Nothing here calls the platform.
 */
#include "engine/core/device.h"

#include "engine/core/engine.h"

namespace engine {
namespace {
// What the running engine's game asked of the device; with no engine, the defaults answer.
struct DeviceState {
    int fps = -1;
    int sleep = 0;
    int width = 1080, height = 1920;
    SafeArea safe;
};
DeviceState& state() { return EngineLocal<DeviceState>(); }
const DeviceState& read() {
    static const DeviceState kDefaults;
    const DeviceState* s = EngineLocalIfMade<DeviceState>();
    return s ? *s : kDefaults;
}
}  // namespace

void Device::SetTargetFrameRate(int fps) { state().fps = fps; }
int Device::TargetFrameRate() { return read().fps; }
void Device::SetSleepTimeout(int seconds) { state().sleep = seconds; }
int Device::SleepTimeout() { return read().sleep; }
void Device::SetScreenSize(int width, int height) {
    // A size with either side zero or negative is ignored whole, so the two sides change together.
    if (width > 0 && height > 0) {
        state().width = width;
        state().height = height;
    }
}
int Device::ScreenWidth() { return read().width; }
int Device::ScreenHeight() { return read().height; }
void Device::SetSafeArea(SafeArea area) { state().safe = area; }
SafeArea Device::GetSafeArea() {
    const DeviceState& s = read();
    // An area without width or height counts as unset and yields the full screen, 1080 by 1920 by
    // default.
    if (s.safe.width <= 0 || s.safe.height <= 0)
        return SafeArea{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    return s.safe;
}
const std::string& Device::PackageIdentifier() {
    static const std::string id = "com.brasswick.squad";
    return id;
}

}  // namespace engine
