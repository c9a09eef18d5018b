/*
 * Registers the render components by name and installs the camera and render systems into an
 * engine. InstallRender is the entry point and can be called repeatedly, since it adds just what
 * it does not find.
 */
#include "engine/render/register.h"

#include "engine/core/component_registry.h"
#include "engine/render/camera.h"
#include "engine/render/decals.h"
#include "engine/render/directional_light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/rig_renderer.h"
#include "engine/render/text_label.h"
#include "engine/render/virtual_camera.h"

namespace engine {

void RegisterRenderComponents() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<DirectionalLight>("DirectionalLight");
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<RigRenderer>("RigRenderer");
    ComponentRegistry::Register<VirtualCamera>("VirtualCamera");
    ComponentRegistry::Register<BlobShadow>("BlobShadow");
    ComponentRegistry::Register<GroundMarker>("GroundMarker");
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
    ComponentRegistry::Register<LineRenderer>("LineRenderer");
    ComponentRegistry::Register<TextLabel>("TextLabel");
}

Renderer* InstallRender(Engine& engine, RenderMode mode) {
    // MeshRenderer stands for the whole set: once that name is found, none of the others is
    // registered, so new components belong in the function above.
    if (!ComponentRegistry::Find("MeshRenderer")) RegisterRenderComponents();
    if (!engine.FindSystem<CameraBrain>()) engine.EmplaceSystem<CameraBrain>(kCameraBrainOrder);
    // An existing renderer keeps the mode it was created with; the mode argument is then ignored.
    if (Renderer* existing = engine.FindSystem<Renderer>()) return existing;
    return engine.EmplaceSystem<Renderer>(kRenderSystemOrder, mode);
}

}  // namespace engine
