#pragma once
#include <memory>

#include "render_backend.h"

namespace engine {

// Null when the shaders do not build (the log says why).
std::unique_ptr<RenderBackend> MakeGlBackend();

}  // namespace engine
