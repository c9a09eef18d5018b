#pragma once
// A skeleton drawn by the interface, inside the RectTransform of its object: one canvas unit per
// skeleton unit times `unitScale`, the skeleton's origin at the rectangle's pivot. Slots draw in
// order as real triangles (region quads and meshes, bones' shear included) through a companion
// SkeletonGraphicMesh on the same object; its colour tints the whole skeleton.
#include <memory>
#include <vector>

#include "engine/anim/skeleton2d/skeleton_component.h"
#include "engine/core/handle.h"
#include "engine/ui/custom_graphic.h"

namespace engine::skeleton2d {

class SkeletonGraphicMesh;

class SkeletonGraphic : public SkeletonComponent {
public:
    float unitScale = 1.0f;

    template <class F>
    void Fields(F& f) {
        SkeletonComponent::Fields(f);
        f("unitScale", unitScale);
    }

    void Awake() override;
    // The graphic that draws this skeleton (added with it); null on a template.
    SkeletonGraphicMesh* mesh();
    // Adds the posed skeleton's triangles in the rectangle's space.
    void PopulateMesh(UiMeshWriter& out);

protected:
    void AfterPose() override;

private:
    Handle<SkeletonGraphicMesh> mesh_;
    // Scratch of PopulateMesh, kept so drawing allocates nothing once warm.
    std::vector<glm::vec2> positions_;
};

// Draws the SkeletonGraphic of its object; carries no fields of its own.
class SkeletonGraphicMesh : public CustomGraphic {
public:
    template <class F>
    void Fields(F& f) {
        f("color", color);
    }
    void PopulateMesh(UiMeshWriter& out, const UiRect& rect) override;
};

}  // namespace engine::skeleton2d
