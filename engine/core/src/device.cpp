/*
 * Keeps device settings in one process-wide State that the setters write and the getters read
 * back; nothing here calls the platform.
 */
#include "engine/core/device.h"

namespace engine {
namespace {
struct State {
    int fps = -1;
    int sleep = 0;
    int width = 1080, height = 1920;
    SafeArea safe;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void Device::SetTargetFrameRate(int fps) { state().fps = fps; }
int Device::TargetFrameRate() { return state().fps; }
void Device::SetSleepTimeout(int seconds) { state().sleep = seconds; }
int Device::SleepTimeout() { return state().sleep; }
void Device::SetScreenSize(int width, int height) {
    // A size with either side at zero or below is ignored whole, so width and height change
    // together.
    if (width > 0 && height > 0) {
        state().width = width;
        state().height = height;
    }
}
int Device::ScreenWidth() { return state().width; }
int Device::ScreenHeight() { return state().height; }
void Device::SetSafeArea(SafeArea area) { state().safe = area; }
SafeArea Device::GetSafeArea() {
    const State& s = state();
    // An area without width or height stands for the whole screen: {0, 0, 1080, 1920} at the
    // default size.
    if (s.safe.width <= 0 || s.safe.height <= 0)
        return SafeArea{0, 0, static_cast<float>(s.width), static_cast<float>(s.height)};
    return s.safe;
}
const std::string& Device::PackageIdentifier() {
    static const std::string id = "com.brasswick.squad";
    return id;
}

}  // namespace engine
