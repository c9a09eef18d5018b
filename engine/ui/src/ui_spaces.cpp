// Points between the screen, interface rectangles and the world.
#include <glm/matrix.hpp>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "ui_state.h"

namespace engine {
using namespace ui_detail;

glm::vec2 Ui::ScreenToLocal(const RectTransform& rect, glm::vec2 screen, bool* hit) {
    Canvas* canvas = rect.rootCanvas();
    glm::vec2 p = screen;
    // Without a canvas the screen point is used as it is and counts as a hit. A point is returned
    // even when the conversion fails, so callers that care must look at `hit`.
    const bool ok = canvas ? canvas->ScreenToCanvas(screen, p) : true;
    if (hit) *hit = ok;
    return rect.CanvasToLocal(p);
}

glm::vec2 Ui::LocalToScreen(const RectTransform& rect, glm::vec2 local) {
    const glm::vec2 p = rect.LocalToCanvas(local);
    Canvas* canvas = rect.rootCanvas();
    return canvas ? canvas->CanvasToScreen(p) : p;
}

glm::vec2 Ui::ConvertPoint(const RectTransform& from, const RectTransform& to, glm::vec2 point) {
    Canvas* a = from.rootCanvas();
    Canvas* b = to.rootCanvas();
    // Within one canvas, or when neither has one, the point never passes through the screen, so
    // the camera plays no part.
    if (a == b) return to.CanvasToLocal(from.LocalToCanvas(point));
    // Different canvases meet on the screen.
    return ScreenToLocal(to, LocalToScreen(from, point));
}

glm::vec3 Ui::LocalToWorld(const RectTransform& rect, glm::vec2 local) {
    const glm::vec2 p = rect.LocalToCanvas(local);
    Canvas* canvas = rect.rootCanvas();
    return canvas ? canvas->CanvasToWorld(p) : glm::vec3(p, 0.0f);
}

glm::vec2 Ui::WorldToLocal(const RectTransform& rect, glm::vec3 world) {
    Canvas* canvas = rect.rootCanvas();
    // With no canvas the z coordinate is dropped.
    return rect.CanvasToLocal(canvas ? canvas->WorldToCanvas(world) : glm::vec2(world));
}

bool Ui::WorldToScreen(glm::vec3 world, glm::vec2& screen) {
    const glm::vec4 clip = State().worldViewProjection * glm::vec4(world, 1.0f);
    // Also keeps the division below away from zero; `screen` is left untouched.
    if (clip.w <= 1e-6f) return false;  // behind the camera
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec2 s = State().screen;
    // Screen y runs down while ndc y runs up: on 1920 x 1080, ndc (0, 0) is (960, 540) and ndc y =
    // 1 is row 0. A point beside the view still returns true, with coordinates outside the screen.
    screen = {(ndc.x + 1.0f) * 0.5f * s.x, (1.0f - ndc.y) * 0.5f * s.y};
    return true;
}

glm::vec2 Ui::ScreenCenterOf(const RectTransform& rect) { return LocalToScreen(rect, rect.rect().center()); }

}  // namespace engine
