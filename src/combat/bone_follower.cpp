/*
 * Rebind matches parts to bones by name and gives each part a follower, and Follow then copies the
 * bone's world pose.
 */
#include "combat/bone_follower.h"

#include "core/ez.h"

namespace Brasswick {

void BoneFollower::Follow() {
    engine::GameObject* b = bone.Get();
    // Without a bone the part stays at its last pose.
    if (!b) return;
    transform().SetPositionAndRotation(b->transform().position(), b->transform().rotation());
}

int BoneFollower::Rebind(engine::GameObject& asset, engine::GameObject* skeletonRoot) {
    if (!skeletonRoot) return 0;
    int bound = 0;
    for (engine::Transform* child : asset.transform().children()) {
        engine::GameObject* part = child->gameObject();
        // The root's own name is compared first, so a part can also be bound to the root itself.
        engine::Transform* b = skeletonRoot->name() == part->name() ? &skeletonRoot->transform()
                                                                   : skeletonRoot->transform().FindDeep(part->name());
        if (!b) {
            Ez::LogError("BoneFollower: no bone '" + part->name() + "' for " + asset.name());
            continue;
        }
        // An existing follower is reused, so rebinding to another skeleton just replaces its bone.
        BoneFollower* f = part->GetComponent<BoneFollower>();
        if (!f) f = part->AddComponent<BoneFollower>();
        f->bone = b->gameObject();
        f->Follow();
        ++bound;
    }
    return bound;
}

}  // namespace Brasswick
