#include "builtin_assets.h"
#include "drawables.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"

namespace engine {

void SubmitParticles(DrawQueue& queue, const Camera& camera) {
    const Transform& eye = camera.transform();
    const glm::vec3 right = eye.right();
    const glm::vec3 up = eye.up();
    const glm::vec3 forward = eye.forward();
    const glm::vec3 eyePosition = eye.position();
    for (ParticleSystem* ps : ParticleSystem::all()) {
        if (!ps->alive() || !ps->isActiveAndEnabled() || ps->particles().empty()) continue;
        const TextureId texture = ps->texture.empty() ? builtin::Dot() : LoadTexture(ps->texture);
        const glm::vec4 start = ps->startColor.vec4();
        const glm::vec4 end = ps->endColor.vec4();
        for (const Particle& p : ps->particles()) {
            const float life = p.age / p.lifetime;
            const float size = p.size * (1.0f + (ps->endSizeScale - 1.0f) * life);
            DrawItem item;
            item.mesh = builtin::Quad();
            item.texture = texture;
            item.shading = Shading::Unlit;
            item.pass = RenderPass::Transparent;
            item.instance.model = glm::mat4(glm::vec4(right * size, 0), glm::vec4(up * size, 0),
                                            glm::vec4(forward, 0), glm::vec4(p.position, 1));
            item.instance.color = glm::mix(start, end, life);
            item.viewDepth = glm::dot(p.position - eyePosition, forward);
            queue.Add(std::move(item));
        }
    }
}

}  // namespace engine
