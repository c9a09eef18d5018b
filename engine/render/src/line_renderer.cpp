/*
 * Turns polylines into flat quads that face the camera, one for each segment long enough to draw.
 * Enabling a LineRenderer adds it to a list held by the running engine, and disabling or
 * destroying it takes it out. SubmitLines walks that list, brings the points into world space and
 * queues unlit, transparent items.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "builtin_assets.h"
#include "drawables.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"

namespace engine {
namespace {
// The running engine's enabled LineRenderers.
struct LineRendererList {
    std::vector<LineRenderer*> list;
    bool reportedBadIndex = false;  // SetPosition out of range, logged once
};
std::vector<LineRenderer*>& lines() { return EngineLocal<LineRendererList>().list; }
}  // namespace

const std::vector<LineRenderer*>& LineRenderer::all() { return lines(); }

void LineRenderer::OnEnable() {
    // The check keeps a line from being listed, and so drawn, twice.
    if (std::find(lines().begin(), lines().end(), this) == lines().end()) lines().push_back(this);
}
void LineRenderer::OnDisable() { std::erase(lines(), this); }
// Erasing again is harmless when OnDisable already did it, and leaves no dangling pointer when it
// did not run.
LineRenderer::~LineRenderer() { std::erase(lines(), this); }

// Added points copy the last one, or the origin if there was none. Growing from 2 to 4 puts points
// 2 and 3 on point 1, and the zero-length segments between them are skipped when drawing. A
// negative count empties the line.
void LineRenderer::SetPositionCount(int count) {
    const size_t n = static_cast<size_t>(std::max(0, count));
    const glm::vec3 fill = points.empty() ? glm::vec3(0.0f) : points.back();
    points.resize(n, fill);
}

void LineRenderer::SetPosition(int index, glm::vec3 p) {
    if (index < 0 || index >= positionCount()) {
        // The flag is shared by all lines of the engine, so only the first bad index is logged;
        // each one is still ignored.
        bool& reported = EngineLocal<LineRendererList>().reportedBadIndex;
        if (!reported) Log::Error("line on " + gameObject()->name() + ": point " + std::to_string(index) + " of " +
                                  std::to_string(positionCount()) + " does not exist");
        reported = true;
        return;
    }
    points[static_cast<size_t>(index)] = p;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return glm::vec3(0.0f);
    return points[static_cast<size_t>(index)];
}

// Four points make 3 segments, or 4 when looped. Two points make 1 even when looped, as a closing
// segment would retrace the first.
int LineRenderer::segmentCount() const {
    if (points.size() < 2) return 0;
    return static_cast<int>(points.size()) - (loop && points.size() > 2 ? 0 : 1);
}

glm::vec3 LineRenderer::WorldPoint(size_t i) const {
    return worldSpace ? points[i] : transform().TransformPoint(points[i]);
}

void SubmitLines(DrawQueue& queue, const Camera& camera) {
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 viewForward = camera.transform().forward();
    for (LineRenderer* line : lines()) {
        if (!line->alive() || !line->isActiveAndEnabled()) continue;
        const int segments = line->segmentCount();
        if (segments == 0) continue;
        // One depth for the whole line (its middle point), so its segments share one draw call.
        glm::vec3 middle(0.0f);
        for (size_t i = 0; i < line->points.size(); ++i) middle += line->WorldPoint(i);
        // Having a segment means having at least two points, so this never divides by zero.
        middle /= static_cast<float>(line->points.size());
        const float depth = glm::dot(middle - eye, viewForward);
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 a = line->WorldPoint(static_cast<size_t>(s));
            // The modulo closes a loop: with 4 points, segment 3 runs from point 3 back to point
            // 0.
            const glm::vec3 b = line->WorldPoint((static_cast<size_t>(s) + 1) % line->points.size());
            glm::vec3 along = b - a;
            const glm::vec3 centre = (a + b) * 0.5f;
            const float length = glm::length(along);
            // Also protects the divisions by length below.
            if (length < 1e-6f) continue;
            // Inner ends reach half a width past the joint, so corners show no notch.
            const bool joinsBefore = s > 0 || line->loop;
            const bool joinsAfter = s + 1 < segments || line->loop;
            // With width 0.2, a segment joined at both ends grows by 0.2 in total, and one joined
            // at a single end by 0.1.
            const float reach = line->width * 0.5f * static_cast<float>(int(joinsBefore) + int(joinsAfter));
            along *= (length + reach) / length;
            // Growth spreads evenly about the centre, so a segment joined at one end must slide
            // towards it. For width 0.2 and a joint after, the 0.1 of growth adds 0.05 at each
            // end; moving 0.05 forward leaves the free start in place and puts the other end 0.1
            // past the joint.
            const glm::vec3 shift = (along / (length + reach)) * (line->width * 0.25f * static_cast<float>(int(joinsAfter) - int(joinsBefore)));
            // The ribbon's width lies across the segment and across the view, so it faces the eye.
            glm::vec3 across = glm::cross(along, eye - centre);
            // A segment pointing straight at the eye gives no cross product, so world up is used
            // instead, and the x axis if the segment is vertical as well.
            if (glm::length(across) < 1e-6f) across = glm::cross(along, glm::vec3(0, 1, 0));
            if (glm::length(across) < 1e-6f) across = glm::vec3(1, 0, 0);
            across = glm::normalize(across) * line->width;
            const glm::vec3 facing = glm::normalize(glm::cross(across, along));
            DrawItem item;
            item.mesh = builtin::Quad();
            item.shading = Shading::Unlit;
            item.pass = RenderPass::Transparent;
            // The columns scale and turn the quad: its x spans the width, its y the lengthened
            // segment, and its z is a unit normal towards the eye.
            item.instance.model = glm::mat4(glm::vec4(across, 0), glm::vec4(along, 0), glm::vec4(facing, 0),
                                            glm::vec4(centre + shift, 1));
            item.instance.color = line->color.vec4();
            item.viewDepth = depth;
            queue.Add(std::move(item));
        }
    }
}

}  // namespace engine
