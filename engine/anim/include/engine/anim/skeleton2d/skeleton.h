#pragma once
// A posed instance of skeleton data: bones with local and world transforms, slots with their
// colour and shown attachment, and the skin attachments are looked up in.
#include <glm/glm.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton2d/skeleton_data.h"

namespace engine::skeleton2d {

struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    glm::mat3 world{1.0f};  // bone space to skeleton space
};

struct Slot {
    const SlotData* data = nullptr;
    glm::vec4 color{1.0f};
    std::shared_ptr<const Attachment> attachment;
    std::string attachmentName;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);
    int FindSlotIndex(std::string_view name) const { return data_->FindSlot(name); }

    // The skin in use; null shows the default skin only.
    const std::shared_ptr<const Skin>& skin() const { return skin_; }
    // Slots keep the attachment names they show, now taken from the new skin where it has them.
    void SetSkin(std::shared_ptr<const Skin> skin);
    // False (skin unchanged) when the data has no skin of that name.
    bool SetSkin(std::string_view name);
    // From the skin, else from the default skin; null when neither has it.
    std::shared_ptr<const Attachment> GetAttachment(int slot, std::string_view name) const;
    // Shows the named attachment in the slot ("" hides it). False (and nothing changed) when the
    // slot or the attachment does not exist.
    bool SetAttachment(std::string_view slot, std::string_view attachment);
    void ShowAttachment(int slot, std::string_view attachment);

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    glm::vec2 position{0.0f};
    glm::vec2 scale{1.0f};
    glm::vec4 color{1.0f};

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::shared_ptr<const Skin> skin_;
};

}  // namespace engine::skeleton2d
