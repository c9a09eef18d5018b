#include <algorithm>
#include <glm/matrix.hpp>

#include "affine.h"
#include "draw_system.h"
#include "engine/core/device.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "event_system.h"
#include "tree_walk.h"
#include "ui_state.h"

namespace engine {
namespace ui_detail {

UiState& State() { return EngineLocal<UiState>(); }

UiState::~UiState() {
    if (safeAreaFromUi) Device::SetSafeArea({});
}

void SortedRootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (const auto& h : State().canvases)
        if (Canvas* c = h.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // Insertion sort: stable, a handful of canvases, and no buffer to allocate every frame.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j]->sortOrder < out[j - 1]->sortOrder; --j) std::swap(out[j], out[j - 1]);
}

namespace {
class UiSystem final : public System {
public:
    void BeginFrame() override {
        // The window may have been resized, and the world camera moved, since the last frame.
        UiState& s = State();
        s.screen = {static_cast<float>(std::max(1, Device::ScreenWidth())), static_cast<float>(std::max(1, Device::ScreenHeight()))};
        glm::mat4 view, projection;
        if (MainCameraMatrices(view, projection)) Ui::SetWorldCamera(view, projection);
        for (const PointerEvent& e : Input::PointerEventsThisFrame()) events_.Process(e);
        if (const float w = Input::WheelDelta(); w != 0) events_.Wheel(w);
    }
    void LateUpdate() override { LayoutRebuilder::RebuildDirty(); }
    void SceneUnloading() override { events_.Clear(); }

private:
    EventSystem events_;
};

// Owns the drawing pass so the engine can keep it with its other systems.
class UiDrawHolder final : public System {
public:
    UiDrawHolder() : draw_(MakeUiDrawSystem()) {}
    void Render() override {
        // Follow cameras move in LateUpdate: world canvases take the camera as it draws this frame.
        glm::mat4 view, projection;
        if (MainCameraMatrices(view, projection)) Ui::SetWorldCamera(view, projection);
        draw_->Render();
    }

private:
    std::unique_ptr<System> draw_;
};
}  // namespace
}  // namespace ui_detail

using namespace ui_detail;

void InstallUi(Engine& engine, bool withDrawing, int screenWidth, int screenHeight) {
    UiState& s = State();
    s.canvases.clear();
    s.dirtyLayouts.clear();
    s.groups.clear();
    s.worldView = s.worldProjection = s.worldViewProjection = glm::mat4(1.0f);
    s.worldCameraSet = false;
    // A safe area the interface was told (a test's notch) ends with its run; one the platform
    // reported stays.
    if (s.safeAreaFromUi) Device::SetSafeArea({});
    s.safeAreaFromUi = false;
    Ui::SetScreenSize(screenWidth, screenHeight);
    RegisterBuiltinUiSprites();
    if (!engine.FindSystem<UiSystem>()) engine.EmplaceSystem<UiSystem>(-900);
    if (withDrawing && !engine.FindSystem<UiDrawHolder>()) engine.EmplaceSystem<UiDrawHolder>(1000);
}

void Ui::SetScreenSize(int width, int height) {
    State().screen = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
    Device::SetScreenSize(width, height);
}
glm::vec2 Ui::ScreenSize() { return State().screen; }

// Device keeps the safe area counted from the bottom-left, as the camera counts screen points.
void Ui::SetSafeArea(UiRect r) {
    const float h = State().screen.y;
    Device::SetSafeArea(engine::SafeArea{r.min.x, h - r.max.y, r.width(), r.height()});
    State().safeAreaFromUi = true;
}
UiRect Ui::SafeArea() {
    const engine::SafeArea a = Device::GetSafeArea();
    const float h = State().screen.y;
    return UiRect{{a.x, h - a.y - a.height}, {a.x + a.width, h - a.y}};
}

void Ui::SetWorldViewProjection(const glm::mat4& vp) {
    UiState& s = State();
    s.worldView = glm::mat4(1.0f);
    s.worldProjection = vp;
    s.worldViewProjection = vp;
    s.worldCameraSet = false;
}
void Ui::SetWorldCamera(const glm::mat4& view, const glm::mat4& projection) {
    UiState& s = State();
    s.worldView = view;
    s.worldProjection = projection;
    s.worldViewProjection = projection * view;
    s.worldCameraSet = true;
}
const glm::mat4& Ui::WorldViewProjection() { return State().worldViewProjection; }

float Ui::DragThreshold() { return std::max(6.0f, 10.0f * State().screen.x / 1080.0f); }

}  // namespace engine
