#pragma once
// A canvas is the root of an interface tree. Overlay and camera canvases cover the screen, sized by
// their CanvasScaler, and draw over the world by sort order; world canvases are rectangles placed by
// their Transform (canvas units times the object's scale make world units), drawn and hit through
// the world camera. Higher sort orders draw on top and take pointers first.
//
// World space of a canvas point: for world canvases the point itself; for camera canvases the point
// on the plane planeDistance in front of the world camera that shows under it; for overlay canvases
// screen pixels (x right, y up from the bottom-left, z 0).
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_types.h"

namespace engine {

enum class CanvasRenderMode : uint8_t { Overlay, Camera, World };
template <>
struct UiEnumNames<CanvasRenderMode> {
    static constexpr std::array names{"Overlay", "Camera", "World"};
};

class Canvas : public Component {
public:
    CanvasRenderMode renderMode = CanvasRenderMode::Overlay;
    int sortOrder = 0;
    float planeDistance = 100.0f;  // camera canvases: distance in front of the world camera

    template <class F>
    void Fields(F& f) {
        f("renderMode", renderMode);
        f("sortOrder", sortOrder);
        f("planeDistance", planeDistance);
    }

    bool isRootCanvas() const;
    // Canvas units per screen pixel inverse: screen pixels = canvas units * scaleFactor.
    float scaleFactor() const;
    // The canvas rectangle in canvas units.
    glm::vec2 size() const;

    // Screen pixels (top-left origin) to canvas units (lower-left origin); false when a world
    // canvas is not hit by the pointer's ray.
    bool ScreenToCanvas(glm::vec2 screen, glm::vec2& canvasPoint) const;
    glm::vec2 CanvasToScreen(glm::vec2 canvasPoint) const;
    // Canvas units to world space and back (see above).
    glm::vec3 CanvasToWorld(glm::vec2 canvasPoint) const;
    glm::vec2 WorldToCanvas(glm::vec3 worldPoint) const;
    glm::mat4 canvasToWorldMatrix() const;

    void OnEnable() override;
    void OnDisable() override;
    unsigned frameHooks() const override { return 0; }
};

enum class CanvasScaleMode : uint8_t { ConstantPixelSize, ScaleWithScreenSize };
template <>
struct UiEnumNames<CanvasScaleMode> {
    static constexpr std::array names{"ConstantPixelSize", "ScaleWithScreenSize"};
};

// Sits next to a root Canvas. With ScaleWithScreenSize the scale blends the width ratio (match 0)
// and the height ratio (match 1) geometrically, so a 720x1560 phone matched on width sees a
// 1080x2340 canvas.
class CanvasScaler : public Component {
public:
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float constantScaleFactor = 1.0f;

    template <class F>
    void Fields(F& f) {
        f("scaleMode", scaleMode);
        f("referenceResolution", referenceResolution);
        f("matchWidthOrHeight", matchWidthOrHeight);
        f("scaleFactor", constantScaleFactor);
    }
    float ScaleFor(glm::vec2 screen) const;
    unsigned frameHooks() const override { return 0; }
};

}  // namespace engine
