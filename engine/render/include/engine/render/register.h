#pragma once
// Entry points of the drawing module.
#include "engine/render/renderer.h"

namespace engine {

class Engine;

// Registers Camera, DirectionalLight, MeshRenderer, RigRenderer, VirtualCamera, BlobShadow,
// GroundMarker, ParticleSystem, LineRenderer and TextLabel, so that documents can name them.
void RegisterRenderComponents();
// Registers the components (once) and adds the CameraBrain (LateUpdate, order 90) and the Renderer
// (Render phase, order 100) to `engine` unless it has them. OpenGL needs a current context; Counting draws nothing and only counts; Off does no drawing work at all.
Renderer* InstallRender(Engine& engine, RenderMode mode);

}  // namespace engine
