#pragma once
// Each kind of drawable adds its items to the frame's queue.
#include "engine/render/draw_queue.h"

namespace engine {

class Camera;

void SubmitMeshRenderers(DrawQueue& queue, const Camera& camera);
void SubmitDecals(DrawQueue& queue, const Camera& camera);
void SubmitParticles(DrawQueue& queue, const Camera& camera);
void SubmitLines(DrawQueue& queue, const Camera& camera);
void SubmitLabels(DrawQueue& queue, const Camera& camera);

}  // namespace engine
