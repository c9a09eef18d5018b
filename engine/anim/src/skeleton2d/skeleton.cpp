/*
 * Holds one posed instance of shared skeleton data: where its bones are, and the colour and
 * attachment of its slots. The pose methods write local values only; world matrices change in
 * UpdateWorldTransform, which must therefore run after the last bone change and before the
 * matrices are read. Attachments are found by name in the current skin first, then in the default
 * one.
 */
#include "engine/anim/skeleton2d/skeleton.h"

#include "engine/core/log.h"

namespace engine::skeleton2d {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    bones_.resize(data_->bones.size());
    // Bones and slots point into the shared data. data_ keeps it alive, but its lists must not
    // change while a skeleton uses them.
    for (size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data_->bones[i];
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data_->slots[i];
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    const int i = data_->FindBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    const int i = data_->FindSlot(name);
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    skin_ = std::move(skin);
    // Looks up each slot's remembered name again under the new skin. The view passed is the slot's
    // own string, which ShowAttachment doesn't reassign because the names match.
    for (size_t i = 0; i < slots_.size(); ++i)
        if (!slots_[i].attachmentName.empty()) ShowAttachment(static_cast<int>(i), slots_[i].attachmentName);
}

bool Skeleton::SetSkin(std::string_view name) {
    auto skin = data_->FindSkin(name);
    // An unknown name leaves the current skin in place.
    if (!skin) return false;
    SetSkin(std::move(skin));
    return true;
}

std::shared_ptr<const Attachment> Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (name.empty()) return nullptr;
    if (skin_)
        if (auto a = skin_->GetAttachment(slot, name)) return a;
    if (auto d = data_->defaultSkin()) return d->GetAttachment(slot, name);
    return nullptr;
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view attachment) {
    const int index = data_->FindSlot(slot);
    if (index < 0) {
        Log::Error("skeleton " + data_->path + ": no slot \"" + std::string(slot) + "\"");
        return false;
    }
    // An empty name is allowed and hides the slot. Any other must resolve first, so a failed call
    // changes nothing.
    if (!attachment.empty() && !GetAttachment(index, attachment)) {
        Log::Error("skeleton " + data_->path + ": slot \"" + std::string(slot) + "\" has no attachment \"" +
                   std::string(attachment) + "\"");
        return false;
    }
    ShowAttachment(index, attachment);
    return true;
}

void Skeleton::ShowAttachment(int slot, std::string_view attachment) {
    if (slot < 0 || slot >= static_cast<int>(slots_.size())) return;
    Slot& s = slots_[static_cast<size_t>(slot)];
    // Names are kept even when this skin lacks them, so a later skin can show them again.
    if (s.attachmentName != attachment) s.attachmentName.assign(attachment);
    s.attachment = GetAttachment(slot, attachment);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& b : bones_) {
        b.x = b.data->x;
        b.y = b.data->y;
        b.rotation = b.data->rotation;
        b.scaleX = b.data->scaleX;
        b.scaleY = b.data->scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = slots_[i].data->color;
        ShowAttachment(static_cast<int>(i), slots_[i].data->attachment);
    }
}

void Skeleton::UpdateWorldTransform() {
    // Carries the skeleton's own position and scale to the bones without a parent: at x 10 with
    // scale 2, a root bone at x 3 lands at world x 16.
    const glm::mat3 root = Affine(position.x, position.y, 0, scale.x, scale.y);
    for (Bone& b : bones_) {
        const glm::mat3 local = Affine(b.x, b.y, b.rotation, b.scaleX, b.scaleY);
        // Parents come before their children in the data, so theirs is already up to date.
        b.world = (b.data->parent < 0 ? root : bones_[static_cast<size_t>(b.data->parent)].world) * local;
    }
}

}  // namespace engine::skeleton2d
