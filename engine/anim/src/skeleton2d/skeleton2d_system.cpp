/*
 * Advances the enabled skeletons by the frame's delta time and gives the renderer the function
 * that submits world skeletons. Update tries the hook first, then ticks the components. The free
 * functions register the component types and install the system, and repeating them adds nothing.
 */
#include "engine/anim/skeleton2d/skeleton2d_system.h"

#include "engine/anim/skeleton2d/skeleton_animation.h"
#include "engine/anim/skeleton2d/skeleton_graphic.h"
#include "engine/core/component_registry.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "world_submit.h"

namespace engine::skeleton2d {

void Skeleton2dSystem::HookRenderer() {
    // The renderer is installed after the animation module; it is found on the first frame.
    if (renderer_) return;
    Engine* engine = Engine::Current();
    if (!engine) return;
    renderer_ = engine->FindSystem<Renderer>();
    // When no renderer is found the member stays null and the next Update looks again; once it is
    // set, the early return keeps the submitter from being added twice.
    if (renderer_) renderer_->AddSubmitter(&SubmitWorldSkeletons);
}

void Skeleton2dSystem::Update() {
    HookRenderer();
    const float dt = Time::deltaTime();
    // A listener may enable or disable skeletons; walk a snapshot by handle.
    const auto& list = SkeletonComponent::enabledComponents();
    ticking_.assign(list.begin(), list.end());
    // A skeleton enabled during this loop is not in the snapshot and waits for the next Update;
    // one disabled before its turn is skipped.
    for (const Handle<SkeletonComponent>& h : ticking_)
        if (SkeletonComponent* s = h.Get(); s && s->isActiveAndEnabled()) s->Tick(dt);
}

void RegisterSkeleton2dComponents() {
    // The first name stands for all three, so the types must be registered together.
    if (ComponentRegistry::Find("SkeletonAnimation")) return;
    ComponentRegistry::Register<SkeletonAnimation>("SkeletonAnimation");
    ComponentRegistry::Register<SkeletonGraphic>("SkeletonGraphic");
    ComponentRegistry::Register<SkeletonGraphicMesh>("SkeletonGraphicMesh");
}

void InstallSkeleton2d(Engine& engine) {
    RegisterSkeleton2dComponents();
    if (!engine.FindSystem<Skeleton2dSystem>()) engine.EmplaceSystem<Skeleton2dSystem>(Skeleton2dSystem::kOrder);
}

}  // namespace engine::skeleton2d
