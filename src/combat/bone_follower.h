#pragma once
// Keeps an extra body part on a bone of the animated skeleton: after the animator has posed the
// rig, the part takes the bone's world position and rotation.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace Brasswick {

class BoneFollower : public engine::Component {
public:
    engine::Handle<engine::GameObject> bone;

    template <class F>
    void Fields(F&) {}
    unsigned frameHooks() const override { return kLateUpdate; }
    void LateUpdate() override { Follow(); }
    void Follow();

    // Binds every direct child of `asset` to the bone of the same name below `skeletonRoot`
    // (children without a matching bone are left where they are, with a log line).
    static int Rebind(engine::GameObject& asset, engine::GameObject* skeletonRoot);
};

}  // namespace Brasswick
