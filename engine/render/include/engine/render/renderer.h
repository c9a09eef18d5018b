#pragma once
// The forward renderer: a system in the Render phase that draws every enabled MeshRenderer (and
// the other drawables of this module) from the main camera, with one directional light. Drawing
// reads the scene and changes nothing in it, so RenderMode::Off can skip it without the game
// noticing.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/draw_queue.h"

namespace engine {

class RenderBackend;
class Camera;

struct RenderStats {
    int drawCalls = 0;
    int instances = 0;
    int batches = 0;
    uint64_t frames = 0;
};

enum class RenderMode {
    OpenGL,    // draws with the current GL context (the window's)
    Counting,  // no GL: batches and counts only, for tests and tools that read the queue
    Off,       // headless play: nobody looks, so no queue is built, sorted or counted
};

constexpr int kRenderSystemOrder = 100;

class Renderer final : public System {
public:
    explicit Renderer(RenderMode mode);
    ~Renderer() override;

    void Render() override;

    RenderMode mode() const { return mode_; }
    const RenderStats& stats() const { return stats_; }
    // The last frame's queue, kept until the next frame (for tests and tools).
    const DrawQueue& lastQueue() const { return queue_; }

    // Other drawables add their items through these, called each frame after mesh renderers.
    using Submitter = std::function<void(DrawQueue&, const Camera&)>;
    int AddSubmitter(Submitter submitter);
    void RemoveSubmitter(int id);

private:
    RenderMode mode_;
    std::unique_ptr<RenderBackend> backend_;
    DrawQueue queue_;
    RenderStats stats_;
    std::vector<std::pair<int, Submitter>> submitters_;
    int nextSubmitter_ = 1;
};

}  // namespace engine
