/*
 * Maps between canvas units, screen pixels and world space for the three canvas render modes.
 * Everything rests on scaleFactor and canvasToWorldMatrix: the point conversions apply that matrix
 * or its inverse, while screen conversions outside World mode need just the scale and a flip of y.
 * Screen size and camera matrices come from the shared State, so results change when it does.
 * Enabled canvases also list themselves there.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "ui_state.h"

namespace engine {
using ui_detail::State;

float CanvasScaler::ScaleFor(glm::vec2 screen) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize) return constantScaleFactor > 0 ? constantScaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logW = std::log2(screen.x / referenceResolution.x);
    const float logH = std::log2(screen.y / referenceResolution.y);
    // Blending the logarithms makes doubling and halving weigh the same. With a 1000 x 1000
    // reference, a 2000 x 8000 screen and a match of 0.5, the logs are 1 and 3, the blend is 2 and
    // the scale is 4.
    return std::exp2(logW + (logH - logW) * m);
}

bool Canvas::isRootCanvas() const {
    // The walk starts at the parent, so the canvas does not find itself.
    for (const Transform* t = gameObject()->transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::scaleFactor() const {
    if (renderMode == CanvasRenderMode::World) return 1.0f;
    const CanvasScaler* s = gameObject()->GetComponent<CanvasScaler>();
    return s ? s->ScaleFor(State().screen) : 1.0f;
}

glm::vec2 Canvas::size() const {
    if (renderMode == CanvasRenderMode::World) {
        const RectTransform* r = gameObject()->GetComponent<RectTransform>();
        return r ? r->sizeDelta : glm::vec2(100.0f);
    }
    return State().screen / scaleFactor();
}

namespace {
// The point of the world camera's view at `depth` in front of it under a screen pixel counted from
// the bottom-left.
glm::vec3 CameraPlanePoint(glm::vec2 pixel, float depth) {
    const auto& s = State();
    const glm::vec2 ndc = pixel / s.screen * 2.0f - 1.0f;
    glm::vec4 v = glm::inverse(s.worldProjection) * glm::vec4(ndc, -1.0f, 1.0f);
    if (v.w == 0) return glm::vec3(0.0f);
    v /= v.w;
    const float z = -v.z;
    // The eye is the origin of view space, so multiplying by depth / z moves the point along its
    // line through the eye until it is depth away. With z = 0.1 and depth = 10 the factor is 100.
    const glm::vec3 onPlane = z > 1e-9f ? glm::vec3(v) * (depth / z) : glm::vec3(v);
    return glm::vec3(glm::inverse(s.worldView) * glm::vec4(onPlane, 1.0f));
}
}  // namespace

glm::mat4 Canvas::canvasToWorldMatrix() const {
    if (renderMode == CanvasRenderMode::World) {
        const RectTransform* r = gameObject()->GetComponent<RectTransform>();
        const glm::vec2 pivot = r ? r->pivot : glm::vec2(0.5f);
        // Canvas coordinates start at the bottom-left corner, but the transform sits at the pivot.
        // For a 200 x 100 canvas with a centred pivot the shift is (-100, -50), which puts canvas
        // point (100, 50) on the object's origin.
        return gameObject()->transform().localToWorldMatrix() * glm::translate(glm::mat4(1.0f), glm::vec3(-pivot * size(), 0.0f));
    }
    // Overlay canvases sit in screen pixels (x right, y up from the bottom-left, z = 0).
    const float k = scaleFactor();
    const glm::mat4 toPixels = glm::scale(glm::mat4(1.0f), glm::vec3(k, k, 1.0f));
    if (renderMode == CanvasRenderMode::Overlay || !State().worldCameraSet) return toPixels;
    // Camera canvases lie on the plane planeDistance in front of the world camera; the mapping is
    // affine, so three points fix it.
    const float d = std::max(planeDistance, 1e-3f);
    const glm::vec3 o = CameraPlanePoint({0, 0}, d);
    const glm::vec3 ex = CameraPlanePoint({1, 0}, d) - o, ey = CameraPlanePoint({0, 1}, d) - o;
    // A flat canvas needs no depth axis, but without a third column off the plane the matrix could
    // not be inverted for WorldToCanvas.
    const glm::vec3 ez = glm::normalize(glm::cross(ex, ey)) * glm::length(ex);
    glm::mat4 pixelsToWorld(glm::vec4(ex, 0), glm::vec4(ey, 0), glm::vec4(ez, 0), glm::vec4(o, 1));
    return pixelsToWorld * toPixels;
}

glm::vec3 Canvas::CanvasToWorld(glm::vec2 p) const { return glm::vec3(canvasToWorldMatrix() * glm::vec4(p, 0.0f, 1.0f)); }
glm::vec2 Canvas::WorldToCanvas(glm::vec3 w) const { return glm::vec2(glm::inverse(canvasToWorldMatrix()) * glm::vec4(w, 1.0f)); }

bool Canvas::ScreenToCanvas(glm::vec2 screen, glm::vec2& out) const {
    const glm::vec2 s = State().screen;
    if (renderMode != CanvasRenderMode::World) {
        // Pointer y counts down from the top and canvas y up from the bottom. On a screen 1000
        // pixels high at scale 2, pointer (200, 100) becomes (100, 450).
        out = glm::vec2(screen.x, s.y - screen.y) / scaleFactor();
        return true;
    }
    // Cast the pointer's ray through the camera onto the canvas plane.
    const glm::mat4 inv = glm::inverse(State().worldViewProjection);
    const glm::vec2 ndc{2.0f * screen.x / s.x - 1.0f, 1.0f - 2.0f * screen.y / s.y};
    // Depths -1 and 1 are the near and far ends of the pointer's ray in clip space.
    glm::vec4 a = inv * glm::vec4(ndc, -1.0f, 1.0f), b = inv * glm::vec4(ndc, 1.0f, 1.0f);
    if (a.w == 0 || b.w == 0) return false;
    const glm::vec3 from = glm::vec3(a) / a.w, to = glm::vec3(b) / b.w;
    const glm::mat4 toWorld = canvasToWorldMatrix();
    const glm::mat4 toCanvas = glm::inverse(toWorld);
    const glm::vec3 f = glm::vec3(toCanvas * glm::vec4(from, 1.0f)), t = glm::vec3(toCanvas * glm::vec4(to, 1.0f));
    // A ray parallel to the canvas never meets it, and the division below would blow up.
    if (std::abs(t.z - f.z) < 1e-9f) return false;
    // In canvas space the plane is z = 0. A ray from z = 5 to z = -15 crosses it at k = 5 / 20 =
    // 0.25. A negative k lies behind the near end and is refused, while k above 1 still counts as
    // a hit.
    const float k = -f.z / (t.z - f.z);
    if (k < 0) return false;
    out = glm::vec2(f + (t - f) * k);
    return true;
}

glm::vec2 Canvas::CanvasToScreen(glm::vec2 p) const {
    const glm::vec2 s = State().screen;
    if (renderMode != CanvasRenderMode::World) {
        const glm::vec2 px = p * scaleFactor();
        return {px.x, s.y - px.y};
    }
    const glm::vec4 clip = State().worldViewProjection * glm::vec4(CanvasToWorld(p), 1.0f);
    if (clip.w == 0) return {0, 0};
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * s.x, (1.0f - ndc.y) * 0.5f * s.y};
}

void Canvas::OnEnable() { State().canvases.push_back(Handle<Canvas>(this)); }
void Canvas::OnDisable() {
    // Handles whose canvas is already gone are swept out along with this one.
    std::erase_if(State().canvases, [this](const Handle<Canvas>& h) { return !h || h.Get() == this; });
}

}  // namespace engine
