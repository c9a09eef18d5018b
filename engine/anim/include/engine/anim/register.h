#pragma once
// Entry points of the animation module.
namespace engine {

class Engine;

// Registers the component types documents may name ("Animator", "LocomotionAnimator").
void RegisterAnimComponents();
// Registers the components (once) and adds the AnimatorSystem to `engine` unless it has one.
void InstallAnim(Engine& engine);

}  // namespace engine
