#pragma once
// Advances every enabled skeleton once per frame after the behaviours' Update, and gives the
// renderer the world skeletons' pictures.
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/handle.h"

namespace engine {
class Renderer;
}

namespace engine::skeleton2d {

class SkeletonComponent;

class Skeleton2dSystem final : public System {
public:
    static constexpr int kOrder = 210;
    void Update() override;

private:
    void HookRenderer();
    Renderer* renderer_ = nullptr;
    std::vector<Handle<SkeletonComponent>> ticking_;
};

// Registers SkeletonAnimation and SkeletonGraphic for documents.
void RegisterSkeleton2dComponents();
// Registers them (once) and adds the Skeleton2dSystem to `engine` unless it has one.
void InstallSkeleton2d(Engine& engine);

}  // namespace engine::skeleton2d
