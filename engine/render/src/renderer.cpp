/*
 * Gathers a frame's draw items into one queue and hands it to a backend, which draws the batches
 * or merely counts them. Render takes a view from the main camera and light, lets the built-in
 * submitters and then the registered ones fill the queue, builds it, draws it and records the
 * statistics.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/render/directional_light.h"
#include "gl_backend.h"
#include "drawables.h"
#include "render_backend.h"

namespace engine {
namespace {
FrameView MakeView(const Camera* camera) {
    FrameView v;
    v.viewport = {Device::ScreenWidth(), Device::ScreenHeight()};
    // Without a camera the view keeps its default matrices and colours, and hasCamera stays false.
    if (!camera) return v;
    v.hasCamera = true;
    v.view = camera->viewMatrix();
    v.projection = camera->projectionMatrix();
    v.cameraPosition = camera->transform().position();
    v.clearColor = camera->clearColor.vec4();
    v.fogColor = glm::vec3(camera->clearColor.vec4());
    if (camera->fog) {
        v.fogStart = camera->fogStart;
        // Keeps the fog's span above zero: a start and end of 50 become 50 and 50.01.
        v.fogEnd = std::max(camera->fogEnd, camera->fogStart + 0.01f);
    }
    if (const DirectionalLight* light = DirectionalLight::main()) {
        v.lightDirection = light->direction();
        v.lightColor = glm::vec3(light->color.vec4()) * light->intensity;
        v.ambient = glm::vec3(light->ambient.vec4());
    } else {
        // With no light in the scene, full ambient shows things in their own colours instead of
        // black.
        v.lightColor = glm::vec3(0.0f);
        v.ambient = glm::vec3(1.0f);
    }
    return v;
}
}  // namespace

Renderer::Renderer(RenderMode mode) : mode_(mode) {
    if (mode == RenderMode::OpenGL) {
        backend_ = MakeGlBackend();
        if (!backend_) {
            Log::Error("renderer: falling back to counting only");
            mode_ = RenderMode::Counting;
        }
    }
    // Off leaves backend_ null, which is why Render returns early in that mode.
    if (!backend_ && mode_ != RenderMode::Off) backend_ = std::make_unique<CountingBackend>();
}

Renderer::~Renderer() = default;

int Renderer::AddSubmitter(Submitter submitter) {
    submitters_.emplace_back(nextSubmitter_, std::move(submitter));
    return nextSubmitter_++;
}

void Renderer::RemoveSubmitter(int id) {
    // Ids come from a rising counter, so a stale id matches nothing and removes nothing.
    std::erase_if(submitters_, [id](const auto& s) { return s.first == id; });
}

void Renderer::Render() {
    if (mode_ == RenderMode::Off) {
        ++stats_.frames;
        return;
    }
    const Camera* camera = Camera::main();
    const FrameView view = MakeView(camera);
    queue_.Clear();
    if (camera) {
        SubmitMeshRenderers(queue_, *camera);
        SubmitDecals(queue_, *camera);
        SubmitLines(queue_, *camera);
        SubmitParticles(queue_, *camera);
        SubmitLabels(queue_, *camera);
        for (auto& [id, submit] : submitters_) submit(queue_, *camera);
    }
    // Runs even without a camera, so the backend still gets an empty queue for the frame. The
    // batches must be built before they are drawn and counted.
    queue_.Build();
    stats_.drawCalls = backend_->Draw(view, queue_);
    stats_.batches = static_cast<int>(queue_.batches().size());
    stats_.instances = static_cast<int>(queue_.instances().size());
    ++stats_.frames;
}


}  // namespace engine
