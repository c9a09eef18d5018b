/*
 * Turns each active world skeleton into draw items, one for each visible slot, and adds them to
 * the queue. A slot's model matrix chains the object's transform, the unit scale and the bone's 2D
 * matrix lifted to 3D; region attachments draw a shared unit quad, the others their own mesh. The
 * skeleton's pose is only read here, so bones must already hold their world matrices.
 */
#include "world_submit.h"

#include "engine/anim/skeleton2d/skeleton_animation.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_queue.h"

namespace engine::skeleton2d {
namespace {
const std::shared_ptr<const MeshData>& UnitQuad() {
    static const std::shared_ptr<const MeshData> quad = [] {
        auto m = std::make_shared<MeshData>();
        m->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        m->normals.assign(4, glm::vec3(0, 0, -1));
        m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        m->indices = {0, 1, 2, 0, 2, 3};
        return m;
    }();
    return quad;
}
// Slots of one skeleton sit at one depth; this keeps their order back to front.
constexpr float kSlotDepthStep = 1e-4f;
}  // namespace

void SubmitWorldSkeletons(DrawQueue& queue, const Camera& camera) {
    const glm::vec3 eye = camera.transform().position();
    for (SkeletonAnimation* s : SkeletonAnimation::all()) {
        if (!s->alive() || !s->isActiveAndEnabled()) continue;
        Skeleton* skeleton = s->skeleton();
        if (!skeleton) continue;
        const glm::mat4 toWorld = s->transform().localToWorldMatrix() *
                                  glm::scale(glm::mat4(1.0f), glm::vec3(s->unitScale, s->unitScale, 1.0f));
        // Measured from the eye to the skeleton's origin, once for all its slots; the unit scale
        // does not move that origin.
        const float depth = glm::length(glm::vec3(toWorld[3]) - eye);
        const auto& slots = skeleton->slots();
        const auto& bones = skeleton->bones();
        for (size_t i = 0; i < slots.size(); ++i) {
            const Slot& slot = slots[i];
            const Attachment* a = slot.attachment.get();
            if (!a || !a->renders()) continue;
            const glm::vec4 color = skeleton->color * slot.color * a->color;
            if (color.a <= 0.0f) continue;
            const glm::mat3& bone = bones[static_cast<size_t>(slot.data->bone)].world;
            DrawItem item;
            if (a->type == AttachmentType::Region) {
                item.mesh = UnitQuad();
                // The quad is one unit wide and centred on the origin, so RegionMatrix has to
                // supply the size as well as the placement.
                item.instance.model = toWorld * AffineTo3D(bone * a->RegionMatrix());
            } else {
                item.mesh = a->meshData();
                item.instance.model = toWorld * AffineTo3D(bone);
            }
            item.texture = a->region.Resolve();
            item.instance.uvRect = a->region.UvRect();
            item.instance.color = color;
            item.shading = Shading::Unlit;
            item.pass = RenderPass::Transparent;
            // Later slots count as nearer: at depth 5, slot 10 gets 4.999. The index also counts
            // skipped slots, so hiding one does not shift the others.
            item.viewDepth = depth - kSlotDepthStep * static_cast<float>(i);
            queue.Add(std::move(item));
        }
    }
}

}  // namespace engine::skeleton2d
