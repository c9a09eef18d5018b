// The world camera for world and camera canvases, read from the drawing module's main camera.
#include "engine/render/camera.h"
#include "ui_state.h"

namespace engine::ui_detail {
bool MainCameraMatrices(glm::mat4& view, glm::mat4& projection) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    view = camera->viewMatrix();
    projection = camera->projectionMatrix();
    return true;
}
}  // namespace engine::ui_detail
