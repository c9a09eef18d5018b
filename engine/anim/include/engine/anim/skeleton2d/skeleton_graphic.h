#pragma once
// A skeleton drawn by the interface, inside the RectTransform of its object: every slot is a child
// image posed each frame (one canvas unit per skeleton unit times `unitScale`, the skeleton's
// origin at the rectangle's pivot). Meshes are drawn as their picture over the mesh's bounds.
#include <string>
#include <vector>

#include "engine/anim/skeleton2d/skeleton_component.h"
#include "engine/core/handle.h"

namespace engine {
class GameObject;
class Image;
}

namespace engine::skeleton2d {

class SkeletonGraphic : public SkeletonComponent {
public:
    float unitScale = 1.0f;

    template <class F>
    void Fields(F& f) {
        SkeletonComponent::Fields(f);
        f("unitScale", unitScale);
    }

    // The child image of a slot (for tests and tools); null when none.
    GameObject* SlotObject(int slot) const;

protected:
    void AfterPose() override;
    void AfterRebuild() override;

private:
    void EnsureSlotObjects();
    std::vector<Handle<GameObject>> slotObjects_;
    std::vector<Handle<Image>> slotImages_;
    std::vector<const Attachment*> shown_;  // the attachment each slot image was set up for
};

}  // namespace engine::skeleton2d
