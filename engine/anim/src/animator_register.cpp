// Registration of the animation module's components. The 2D skeleton runtime adds its own types
// to RegisterAnimComponents as well.
#include "engine/anim/animator.h"
#include "engine/anim/animator_system.h"
#include "engine/anim/locomotion_animator.h"
#include "engine/anim/register.h"
#include "engine/core/component_registry.h"
#include "engine/core/engine.h"

namespace engine {

void RegisterAnimComponents() {
    if (ComponentRegistry::Find("Animator")) return;
    ComponentRegistry::Register<Animator>("Animator");
    ComponentRegistry::Register<LocomotionAnimator>("LocomotionAnimator");
}

void InstallAnim(Engine& engine) {
    RegisterAnimComponents();
    if (!engine.FindSystem<AnimatorSystem>()) engine.EmplaceSystem<AnimatorSystem>(AnimatorSystem::kOrder);
}

}  // namespace engine
