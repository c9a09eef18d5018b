/*
 * Turns enabled blob shadows and ground markers into flat quads for the GroundDecal pass.
 * Components enter and leave per-engine lists as they are enabled and disabled; SubmitDecals walks
 * the lists, places each quad with FlatOnGround and hands an unlit item to the draw queue. Shadows
 * can also shrink and fade with their height over a known ground level.
 */
#include "engine/render/decals.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "builtin_assets.h"
#include "drawables.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

namespace engine {
namespace {
// The running engine's enabled BlobShadows.
struct BlobShadowList {
    std::vector<BlobShadow*> list;
};
std::vector<BlobShadow*>& shadows() { return EngineLocal<BlobShadowList>().list; }
// The running engine's enabled GroundMarkers.
struct GroundMarkerList {
    std::vector<GroundMarker*> list;
};
std::vector<GroundMarker*>& markers() { return EngineLocal<GroundMarkerList>().list; }
template <class T>
void Keep(std::vector<T*>& list, T* item) {
    // Holding a pointer once keeps a repeated enable from drawing the same decal twice.
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Lying flat, turned with the object's heading only.
glm::mat4 FlatOnGround(const Transform& t, float lift, float width, float length) {
    const glm::vec3 p = t.position();
    glm::vec3 forward = t.forward();
    forward.y = 0;
    // The angle is measured from +Z, so a forward of (1, 0, 0) is a quarter turn. An object facing
    // straight up or down has no heading left once y is dropped, and gets 0.
    const float yaw = glm::length(forward) > 1e-5f ? std::atan2(forward.x, forward.z) : 0.0f;
    glm::mat4 m = glm::translate(glm::mat4(1.0f), {p.x, p.y + lift, p.z});
    m = glm::rotate(m, yaw, {0, 1, 0});
    // The scale applies to the quad first, then the turn, then the move, so width and length
    // follow the object's own axes.
    return glm::scale(m, {width, 1.0f, length});
}
}  // namespace

void BlobShadow::OnEnable() { Keep(shadows(), this); }
void BlobShadow::OnDisable() { std::erase(shadows(), this); }
BlobShadow::~BlobShadow() { std::erase(shadows(), this); }

void GroundMarker::OnEnable() { Keep(markers(), this); }
void GroundMarker::OnDisable() { std::erase(markers(), this); }
GroundMarker::~GroundMarker() { std::erase(markers(), this); }

void SubmitDecals(DrawQueue& queue, const Camera&) {
    for (BlobShadow* s : shadows()) {
        if (!s->alive() || !s->isActiveAndEnabled()) continue;
        // Only the x scale counts, and the floor keeps a zero or negative scale from collapsing or
        // flipping the quad. A radius of 0.5 at scale 2 gives a blob 2 wide.
        float size = s->radius * 2.0f * std::max(s->transform().lossyScale().x, 1e-3f);
        float opacity = s->opacity;
        float lift = s->lift;
        if (s->groundHeight) {
            // A metre up, the blob is about a fifth smaller and a third fainter.
            const float height = std::max(0.0f, s->transform().position().y - *s->groundHeight);
            // At a height of 4 this is 1 / 2: half the size and, as opacity takes the square, a
            // quarter of the opacity.
            const float falloff = 1.0f / (1.0f + 0.25f * height);
            size *= falloff;
            opacity *= falloff * falloff;
            // FlatOnGround adds the lift to the object's own y, so that y is taken out here. With
            // the object at 3, the ground at 1 and a lift of 0.1, this is -1.9 and the blob lies
            // at 1.1.
            lift = *s->groundHeight + s->lift - s->transform().position().y;
        }
        DrawItem item;
        item.mesh = builtin::GroundQuad();
        item.texture = builtin::SoftDisc();
        item.shading = Shading::Unlit;
        item.pass = RenderPass::GroundDecal;
        item.instance.model = FlatOnGround(s->transform(), lift, size, size);
        item.instance.color = {0.0f, 0.0f, 0.0f, opacity};
        queue.Add(std::move(item));
    }
    for (GroundMarker* m : markers()) {
        if (!m->alive() || !m->isActiveAndEnabled()) continue;
        DrawItem item;
        item.mesh = builtin::GroundQuad();
        // Asked for again on each submission; the cache by path makes the repeats cheap.
        item.texture = m->sprite.empty() ? builtin::Ring() : LoadTexture(m->sprite);
        item.shading = Shading::Unlit;
        item.pass = RenderPass::GroundDecal;
        item.instance.model = FlatOnGround(m->transform(), m->lift, m->width, m->length);
        item.instance.color = m->color.vec4();
        queue.Add(std::move(item));
    }
}

}  // namespace engine
