#pragma once
// The interface's state in the running engine.
#include <glm/mat4x4.hpp>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace engine::ui_detail {

struct UiState {
    // A safe area the interface was told (a test's notch) ends with its engine; one the platform
    // reported stays.
    ~UiState();
    glm::vec2 screen{1080.0f, 1920.0f};
    // The world camera: set by hand, or taken from the main camera each frame when there is one.
    glm::mat4 worldView{1.0f}, worldProjection{1.0f}, worldViewProjection{1.0f};
    bool worldCameraSet = false;  // a view and a projection are known (not only their product)
    bool safeAreaFromUi = false;  // Ui::SetSafeArea wrote Device's safe area
    std::vector<Handle<Canvas>> canvases;  // enabled ones, in the order they were enabled
    std::vector<Handle<RectTransform>> dirtyLayouts;
    std::vector<Handle<LayoutGroup>> groups;
    // Kept so pointer events, which arrive every frame of a drag or a held finger, allocate nothing.
    std::vector<Canvas*> raycastCanvases;
    std::vector<UiHit> topHits;
};
// The running engine's (aborts with a message when none runs).
UiState& State();

// The main camera's view and projection, when the drawing module is part of the build and a
// camera is enabled.
bool MainCameraMatrices(glm::mat4& view, glm::mat4& projection);

// Ui::RaycastAll into a kept vector (cleared first).
void RaycastInto(glm::vec2 screen, std::vector<UiHit>& out);

// Root canvases that are active, by sort order (stable), bottom first, into `out` (cleared).
void SortedRootCanvases(std::vector<Canvas*>& out);

}  // namespace engine::ui_detail
