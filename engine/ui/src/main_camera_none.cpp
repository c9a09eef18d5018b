// Builds without the drawing module have no main camera; the world camera is set by hand.
#include "ui_state.h"

namespace engine::ui_detail {
bool MainCameraMatrices(glm::mat4&, glm::mat4&) { return false; }
}  // namespace engine::ui_detail
