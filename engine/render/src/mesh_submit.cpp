/*
 * Turns every enabled mesh renderer that has mesh data into one lit draw item, taking texture and
 * colour from the renderer's current material state.
 */
#include "drawables.h"

#include "engine/core/game_object.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void SubmitMeshRenderers(DrawQueue& queue, const Camera& camera) {
    const glm::vec3 eye = camera.transform().position();
    const glm::vec3 viewForward = camera.transform().forward();
    for (MeshRenderer* r : MeshRenderer::all()) {
        if (!r->alive() || !r->isActiveAndEnabled()) continue;
        const MeshFilter* filter = r->meshFilter();
        if (!filter) continue;
        const auto& mesh = filter->data();
        if (!mesh) continue;
        const Material* material = r->effectiveMaterial();
        // Taken from the renderer rather than the material, which does not know about
        // colorOverride.
        const Color color = r->color();
        DrawItem item;
        item.mesh = mesh;
        item.texture = material->texture.empty() ? kNoTexture : LoadTexture(material->texture);
        item.shading = Shading::Lit;
        // Alpha decides the pass: 0.99 is drawn as transparent, 1.0 as opaque.
        item.pass = color.a < 0.999f ? RenderPass::Transparent : RenderPass::Opaque;
        item.instance.model = r->transform().localToWorldMatrix();
        item.instance.color = color.vec4();
        // Column 3 of the matrix is the object's origin, so depth is the origin's distance along
        // the view direction, not that of the mesh's centre.
        item.viewDepth = glm::dot(glm::vec3(item.instance.model[3]) - eye, viewForward);
        queue.Add(std::move(item));
    }
}

}  // namespace engine
