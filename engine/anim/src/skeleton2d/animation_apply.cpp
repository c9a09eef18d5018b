// Posing a skeleton from the tracks. Every track starts from the pose below it (the setup pose for
// track 0) and each of its entries adds weight x (its value - that pose): a cross-fade from A to B
// at alpha gives (1 - alpha) A + alpha B where both key a property, and fades a property only one
// of them keys toward the pose below.
#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton2d/animation_state.h"

namespace engine::skeleton2d {
namespace {
float AngleDelta(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}
}  // namespace

void AnimationState::ApplyEntry(const TrackEntry& entry, float weight, bool attachments, Skeleton& skeleton) {
    const Animation* a = entry.animation;
    if (!a || weight <= 0) return;
    const float time = entry.animationTime();
    auto& bones = skeleton.bones();
    for (const BoneTimeline& tl : a->bones) {
        if (tl.bone < 0 || tl.bone >= static_cast<int>(bones.size())) continue;
        Bone& bone = bones[static_cast<size_t>(tl.bone)];
        const Bone& base = basePose_[static_cast<size_t>(tl.bone)];
        const BoneData& setup = *bone.data;
        const glm::vec2 v = SampleBoneKeys(tl.keys, time);
        switch (tl.property) {
            case BoneProperty::Rotate:
                bone.rotation += weight * AngleDelta(base.rotation, setup.rotation + v.x);
                break;
            case BoneProperty::Translate:
                bone.x += weight * (setup.x + v.x - base.x);
                bone.y += weight * (setup.y + v.y - base.y);
                break;
            case BoneProperty::Scale:
                bone.scaleX += weight * (setup.scaleX * v.x - base.scaleX);
                bone.scaleY += weight * (setup.scaleY * v.y - base.scaleY);
                break;
        }
    }
    auto& slots = skeleton.slots();
    for (const ColorTimeline& tl : a->colors) {
        if (tl.slot < 0 || tl.slot >= static_cast<int>(slots.size())) continue;
        const glm::vec4 target = SampleColorKeys(tl.keys, time);
        slots[static_cast<size_t>(tl.slot)].color += weight * (target - baseColors_[static_cast<size_t>(tl.slot)]);
    }
    if (!attachments) return;
    for (const AttachmentTimeline& tl : a->attachments) {
        const int k = AttachmentKeyAt(tl.keys, time);
        if (k >= 0) skeleton.ShowAttachment(tl.slot, tl.keys[static_cast<size_t>(k)].name);
    }
}

void AnimationState::Apply(Skeleton& skeleton) {
    skeleton.SetBonesToSetupPose();
    auto& slots = skeleton.slots();
    for (const auto& entry : tracks_) {
        if (!entry) continue;
        basePose_.assign(skeleton.bones().begin(), skeleton.bones().end());
        baseColors_.resize(slots.size());
        for (size_t i = 0; i < slots.size(); ++i) baseColors_[i] = slots[i].color;
        const TrackEntry* from = entry->mixingFrom_.get();
        const float alpha = from && entry->mixDuration > 0 ? std::clamp(entry->mixTime / entry->mixDuration, 0.0f, 1.0f) : 1.0f;
        // Attachments switch half way through a fade; colours and bones blend.
        if (from) ApplyEntry(*from, 1.0f - alpha, alpha < 0.5f, skeleton);
        ApplyEntry(*entry, alpha, !from || alpha >= 0.5f, skeleton);
    }
}

}  // namespace engine::skeleton2d
