#pragma once
// The world skeletons' pictures for the renderer.
namespace engine {
class DrawQueue;
class Camera;
}

namespace engine::skeleton2d {
void SubmitWorldSkeletons(DrawQueue& queue, const Camera& camera);
}
