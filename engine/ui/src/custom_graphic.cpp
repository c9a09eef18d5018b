/*
 * Lets a custom graphic emit triangles in its own rectangle's space. BuildMesh hands PopulateMesh
 * a writer that checks each batch, tints it, remaps its uvs into the current picture and moves it
 * into canvas space.
 */
#include "engine/ui/custom_graphic.h"

#include <typeinfo>

#include "affine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "mesh_builder.h"

namespace engine {
using namespace ui_detail;

namespace {
// Feeds a custom graphic's triangles into the canvas mesh, in canvas space.
class CanvasMeshWriter final : public UiMeshWriter {
public:
    CanvasMeshWriter(MeshBuilder& out, const glm::mat3& toCanvas, UiColor tint, float alpha)
        : out_(out), toCanvas_(toCanvas), tint_(tint), alpha_(alpha) {
        // Without this, triangles added before any SetPicture would take the texture of the
        // graphic drawn before.
        out_.SetTexture(TextureRef{});
    }

    void SetPicture(std::shared_ptr<const Sprite> picture, glm::vec4 uvRect) override {
        out_.SetTexture(TextureRef{picture.get(), nullptr});
        // The texture reference is made from a raw pointer, so the mesh is given shared ownership
        // too. The pointer has to be read before the move empties picture.
        if (picture) out_.Hold(std::move(picture));
        uvRect_ = uvRect;
    }

    bool AddTriangles(std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs, std::span<const uint32_t> indices,
                      UiColor color) override {
        // A bad batch is dropped whole, before anything is written; later batches are still
        // accepted.
        if (!Fits(positions.size(), uvs.size(), indices)) {
            rejected = true;
            return false;
        }
        UiColor c = color * tint_;
        c.a *= alpha_;
        const glm::vec2 uvOrigin{uvRect_.x, uvRect_.y}, uvSpan{uvRect_.z - uvRect_.x, uvRect_.w - uvRect_.y};
        UiVertex* v = out_.AddIndexed(positions.size(), indices, c);
        if (!v) return true;  // invisible
        for (size_t i = 0; i < positions.size(); ++i) {
            // With uvRect (0.5, 0, 1, 0.5), uv (0.5, 0.5) becomes (0.75, 0.25), stored as (0.75,
            // 0.75) after the flip.
            const glm::vec2 uv = uvOrigin + uvs[i] * uvSpan;
            v[i].position = Apply(toCanvas_, positions[i]);
            v[i].uv = {uv.x, 1.0f - uv.y};  // pixel rows run top-down
        }
        out_.GrowLast(v, positions.size());
        return true;
    }

    bool rejected = false;

private:
    MeshBuilder& out_;
    // Held by reference, so the writer must not outlive the ResolvedRect given to BuildMesh.
    const glm::mat3& toCanvas_;
    UiColor tint_;
    float alpha_;
    glm::vec4 uvRect_{0, 0, 1, 1};
};
}  // namespace

void CustomGraphic::BuildMesh(MeshBuilder& out, const ResolvedRect& where, float alpha) {
    const UiColor tint = color * tint_;
    if (tint.a * alpha <= 0) return;
    CanvasMeshWriter writer(out, where.toCanvas, tint, alpha);
    PopulateMesh(writer, where.rect);
    // Meshes are rebuilt repeatedly, so the flag keeps a lasting mistake from filling the log.
    if (writer.rejected && !reportedBadMesh_) {
        reportedBadMesh_ = true;
        Log::Error("interface graphic on " + gameObject()->name() +
                   ": triangles left out (uvs and positions differ in number, or an index is out of range)");
    }
}

}  // namespace engine
