#pragma once
// Pictures by resource path: "Sprites/UI/Panel" is content/Sprites/UI/Panel.png, or a picture
// registered in memory under that path (pictures drawn by code at start-up win over files). A file's
// nine-slice border comes from content's sprite index (Sprites/index.json, by the sprite tool).
#include <cstdint>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Sprite {
    std::string path;
    int width = 0, height = 0;
    // Nine-slice borders in pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};
    std::vector<uint8_t> rgba;  // width * height * 4, rows from the top
};

namespace Sprites {
// Cached; null (with one log line) when missing or not a PNG we can read.
std::shared_ptr<const Sprite> Load(std::string_view path);
void Register(std::string path, int width, int height, std::vector<uint8_t> rgba, glm::vec4 border = {});
// Forgets loaded files and the sprite index (registered pictures stay).
void ClearCache();
}  // namespace Sprites

// The interface pictures drawn by code (rounded panels, buttons, circles, icons) under
// "Sprites/UI/...": Panel, PanelFlat, Button, Circle, Ring, Shade, IconPlay, IconClose, IconCheck,
// IconCoin, IconDiamond, JoystickBase, JoystickHandle, Glow.
void RegisterBuiltinUiSprites();

}  // namespace engine
