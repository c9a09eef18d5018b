/*
 * Turns the live particles of each enabled system into unlit transparent quads facing the camera.
 * SubmitParticles takes the camera's axes once, then blends size and colour by each particle's age
 * and places the quad with Billboard, or with Streak when the system has a stretch. It reads the
 * simulation state without changing it.
 */
#include <cmath>

#include "builtin_assets.h"
#include "drawables.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"

namespace engine {
namespace {
struct ViewBasis {
    glm::vec3 right, up, forward, eye;
};

glm::mat4 Billboard(const ViewBasis& v, glm::vec3 at, float size, float rotation) {
    glm::vec3 right = v.right, up = v.up;
    if (rotation != 0.0f) {
        const float c = std::cos(rotation), s = std::sin(rotation);
        // Rotation is in radians about the view axis: at a quarter turn right becomes the old up,
        // and up the old left.
        right = v.right * c + v.up * s;
        up = v.up * c - v.right * s;
    }
    return glm::mat4(glm::vec4(right * size, 0), glm::vec4(up * size, 0), glm::vec4(v.forward, 0), glm::vec4(at, 1));
}

// Long along the motion as seen on screen, as wide as the particle: tracers and sparks.
glm::mat4 Streak(const ViewBasis& v, glm::vec3 at, glm::vec3 velocity, float size, float stretch) {
    // Removing the part of the velocity along the view leaves the motion visible on screen.
    const glm::vec3 onScreen = velocity - v.forward * glm::dot(velocity, v.forward);
    const float speed = glm::length(onScreen);
    // Motion straight towards or away from the eye has no screen direction to stretch along, and
    // dividing by its speed would fail.
    if (speed < 1e-4f) return Billboard(v, at, size, 0.0f);
    const glm::vec3 along = onScreen / speed;
    const glm::vec3 across = glm::normalize(glm::cross(v.forward, along));
    // Size 0.1, speed 10 across the view and stretch 0.05 give length 0.6. The centre then sits
    // 0.25 behind the particle, so the front edge is 0.05 ahead of it, as on an unstretched quad.
    const float length = size + glm::length(velocity) * stretch;
    // The streak trails behind the particle, its head at the particle's position.
    const glm::vec3 centre = at - along * (length - size) * 0.5f;
    return glm::mat4(glm::vec4(across * size, 0), glm::vec4(along * length, 0), glm::vec4(v.forward, 0),
                     glm::vec4(centre, 1));
}
}  // namespace

void SubmitParticles(DrawQueue& queue, const Camera& camera) {
    const Transform& eye = camera.transform();
    const ViewBasis view{eye.right(), eye.up(), eye.forward(), eye.position()};
    for (ParticleSystem* ps : ParticleSystem::all()) {
        if (!ps->alive() || !ps->isActiveAndEnabled() || ps->particles().empty()) continue;
        // An explicit texture wins over look; a square needs none because the bare quad is already
        // one.
        const TextureId texture = !ps->texture.empty()                    ? LoadTexture(ps->texture)
                                  : ps->look == ParticleLook::Square ? kNoTexture
                                  : ps->look == ParticleLook::Disc   ? builtin::Disc()
                                                                     : builtin::Dot();
        const glm::vec4 start = ps->startColor.vec4();
        const glm::vec4 end = ps->endColor.vec4();
        const Transform& emitter = ps->transform();
        // One depth for the whole effect: its particles stay together as one draw call, and
        // effects still sort back to front among themselves.
        const float depth = glm::dot(emitter.position() - view.eye, view.forward);
        for (const Particle& p : ps->particles()) {
            // Simulate removes particles that reach their lifetime and EmitOne keeps lifetimes
            // above zero, so this runs from 0 to just under 1.
            const float life = p.age / p.lifetime;
            // With endSizeScale 0.5, a particle halfway through its life is drawn at 0.75 of its
            // size.
            const float size = p.size * (1.0f + (ps->endSizeScale - 1.0f) * life);
            const glm::vec3 at = ps->WorldPosition(p);
            DrawItem item;
            item.mesh = builtin::Quad();
            item.texture = texture;
            item.shading = Shading::Unlit;
            item.pass = RenderPass::Transparent;
            if (ps->stretch > 0.0f) {
                // Local velocities must be turned into world space, since the view axes in Streak
                // are world directions.
                const glm::vec3 velocity = ps->worldSpace ? p.velocity : emitter.TransformDirection(p.velocity);
                item.instance.model = Streak(view, at, velocity, size, ps->stretch);
            } else {
                item.instance.model = Billboard(view, at, size, p.rotation);
            }
            item.instance.color = p.tint.vec4() * glm::mix(start, end, life);
            item.viewDepth = depth;
            queue.Add(std::move(item));
        }
    }
}

}  // namespace engine
