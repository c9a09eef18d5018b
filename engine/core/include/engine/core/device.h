#pragma once
// Device settings the game asks for; the platform layer applies them where it can.
#include <string>

namespace engine {

struct SafeArea {
    float x = 0, y = 0, width = 0, height = 0;  // pixels; zero size means the whole screen
};

namespace Device {
// Frames per second the game asks for (-1: the platform's default).
void SetTargetFrameRate(int fps);
int TargetFrameRate();
// Seconds before the screen dims; -1 keeps it on.
void SetSleepTimeout(int seconds);
int SleepTimeout();
void SetScreenSize(int width, int height);
int ScreenWidth();
int ScreenHeight();
void SetSafeArea(SafeArea area);
SafeArea GetSafeArea();  // the whole screen when none was set
const std::string& PackageIdentifier();
}  // namespace Device

}  // namespace engine
