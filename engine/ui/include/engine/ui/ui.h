#pragma once
// The interface system: screen size and safe area, pointer routing, layout before drawing, and
// the optional drawing pass (only windowed runs install it; it needs a current GL context).
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/ui/ui_types.h"

namespace engine {

class Engine;
class GameObject;
class Graphic;
class Canvas;
class RectTransform;

// Adds the interface system (pointer routing at frame order -900, before behaviours update) and,
// with withDrawing, the drawing system (Render order 1000, after the 3D pass). Registers the
// built-in interface pictures.
void InstallUi(Engine& engine, bool withDrawing, int screenWidth, int screenHeight);

struct UiHit {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    glm::vec2 canvasPoint{0.0f};
};

namespace Ui {
void SetScreenSize(int width, int height);
glm::vec2 ScreenSize();
// The safe area in screen pixels (top-left origin); the whole screen unless set.
void SetSafeArea(UiRect screenPixels);
UiRect SafeArea();
// For world canvases: the camera's view-projection (GL clip space) used to draw and to hit them.
void SetWorldViewProjection(const glm::mat4& viewProjection);
const glm::mat4& WorldViewProjection();

// Everything under a screen point that takes pointers, top-most first: canvases by sort order,
// then later in the hierarchy before earlier. Stops below a graphic in a group that blocks.
std::vector<UiHit> RaycastAll(glm::vec2 screen);

// Point conversions between spaces.
glm::vec2 ScreenToLocal(const RectTransform& rect, glm::vec2 screen, bool* hit = nullptr);
glm::vec2 LocalToScreen(const RectTransform& rect, glm::vec2 local);
glm::vec2 ConvertPoint(const RectTransform& from, const RectTransform& to, glm::vec2 pointInFrom);
// The screen position of a rectangle's centre (to tap a control by its path).
glm::vec2 ScreenCenterOf(const RectTransform& rect);
// Pixels a pressed pointer must travel before a drag begins.
float DragThreshold();
}  // namespace Ui

}  // namespace engine
