#pragma once
// The interface's process-wide state: one engine runs at a time.
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui_detail {

struct UiState {
    glm::vec2 screen{1080.0f, 1920.0f};
    bool safeAreaSet = false;
    UiRect safeArea;
    glm::mat4 worldViewProjection{1.0f};
    std::vector<Handle<Canvas>> canvases;  // enabled ones, in the order they were enabled
    std::vector<Handle<RectTransform>> dirtyLayouts;
    std::vector<Handle<LayoutGroup>> groups;
};
UiState& State();

// Root canvases that are active, by sort order (stable), bottom first.
std::vector<Canvas*> SortedRootCanvases();

}  // namespace engine::ui_detail
