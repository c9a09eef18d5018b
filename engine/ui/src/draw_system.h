#pragma once
// The drawing pass of the interface (GL); made only for windowed runs.
#include <memory>

#include "engine/core/engine.h"

namespace engine::ui_detail {
std::unique_ptr<System> MakeUiDrawSystem();
}
