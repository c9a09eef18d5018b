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
// The screen size and safe area are kept in Device (the window keeps its size current; the safe
// area is stored there counted from the bottom-left) and read again at the start of every frame.
// Screen points of the interface count from the top-left, as pointers arrive.
void SetScreenSize(int width, int height);
glm::vec2 ScreenSize();
// The safe area in screen pixels (top-left origin); the whole screen unless set. One set here
// lasts until the next InstallUi; one the platform reported to Device stays.
void SetSafeArea(UiRect screenPixels);
UiRect SafeArea();
// The world camera draws and hits world canvases and places camera canvases. It follows the main
// camera of the drawing module when there is one; tests and tools may set it by hand.
void SetWorldCamera(const glm::mat4& view, const glm::mat4& projection);
// Only the product (GL clip space): enough for world canvases, not for camera canvases.
void SetWorldViewProjection(const glm::mat4& viewProjection);
const glm::mat4& WorldViewProjection();

// Everything under a screen point that takes pointers, top-most first: canvases by sort order,
// then later in the hierarchy before earlier. Graphics inside a canvas group that does not block
// raycasts are left out; pointer events go to the first entry.
std::vector<UiHit> RaycastAll(glm::vec2 screen);

// Point conversions between spaces.
glm::vec2 ScreenToLocal(const RectTransform& rect, glm::vec2 screen, bool* hit = nullptr);
glm::vec2 LocalToScreen(const RectTransform& rect, glm::vec2 local);
glm::vec2 ConvertPoint(const RectTransform& from, const RectTransform& to, glm::vec2 pointInFrom);
// A rectangle's own space to world space and back (what world space means per canvas mode: canvas.h).
glm::vec3 LocalToWorld(const RectTransform& rect, glm::vec2 local);
glm::vec2 WorldToLocal(const RectTransform& rect, glm::vec3 world);
// Where a world point shows through the world camera, in screen pixels (top-left origin); false
// when it is behind the camera. With ScreenToLocal it places a marker over a unit.
bool WorldToScreen(glm::vec3 world, glm::vec2& screen);
// The screen position of a rectangle's centre (to tap a control by its path).
glm::vec2 ScreenCenterOf(const RectTransform& rect);
// Pixels a pressed pointer must travel before a drag begins.
float DragThreshold();
}  // namespace Ui

}  // namespace engine
