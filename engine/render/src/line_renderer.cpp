#include "engine/render/line_renderer.h"

#include <algorithm>

#include "builtin_assets.h"
#include "drawables.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace engine {
namespace {
std::vector<LineRenderer*>& lines() {
    static std::vector<LineRenderer*> list;
    return list;
}
}  // namespace

const std::vector<LineRenderer*>& LineRenderer::all() { return lines(); }

void LineRenderer::OnEnable() {
    if (std::find(lines().begin(), lines().end(), this) == lines().end()) lines().push_back(this);
}
void LineRenderer::OnDisable() { std::erase(lines(), this); }
LineRenderer::~LineRenderer() { std::erase(lines(), this); }

int LineRenderer::segmentCount() const {
    if (points.size() < 2) return 0;
    return static_cast<int>(points.size()) - (loop && points.size() > 2 ? 0 : 1);
}

glm::vec3 LineRenderer::WorldPoint(size_t i) const {
    return worldSpace ? points[i] : transform().TransformPoint(points[i]);
}

void SubmitLines(DrawQueue& queue, const Camera& camera) {
    const glm::vec3 eye = camera.transform().position();
    for (LineRenderer* line : lines()) {
        if (!line->alive() || !line->isActiveAndEnabled()) continue;
        const int segments = line->segmentCount();
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 a = line->WorldPoint(static_cast<size_t>(s));
            const glm::vec3 b = line->WorldPoint((static_cast<size_t>(s) + 1) % line->points.size());
            const glm::vec3 along = b - a;
            const glm::vec3 centre = (a + b) * 0.5f;
            if (glm::length(along) < 1e-6f) continue;
            // The ribbon's width lies across the segment and across the view, so it faces the eye.
            glm::vec3 across = glm::cross(along, eye - centre);
            if (glm::length(across) < 1e-6f) across = glm::cross(along, glm::vec3(0, 1, 0));
            if (glm::length(across) < 1e-6f) across = glm::vec3(1, 0, 0);
            across = glm::normalize(across) * line->width;
            const glm::vec3 facing = glm::normalize(glm::cross(across, along));
            DrawItem item;
            item.mesh = builtin::Quad();
            item.shading = Shading::Unlit;
            item.pass = RenderPass::Transparent;
            item.instance.model = glm::mat4(glm::vec4(across, 0), glm::vec4(along, 0), glm::vec4(facing, 0),
                                            glm::vec4(centre, 1));
            item.instance.color = line->color.vec4();
            item.viewDepth = glm::length(centre - eye);
            queue.Add(std::move(item));
        }
    }
}

}  // namespace engine
