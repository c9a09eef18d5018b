#include <algorithm>
#include <glm/matrix.hpp>

#include "affine.h"
#include "draw_system.h"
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

UiState& State() {
    static UiState s;
    return s;
}

std::vector<Canvas*> SortedRootCanvases() {
    std::vector<Canvas*> out;
    for (const auto& h : State().canvases)
        if (Canvas* c = h.Get(); c && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

namespace {
class UiSystem final : public System {
public:
    void BeginFrame() override {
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
    void Render() override { draw_->Render(); }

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
    s.safeAreaSet = false;
    s.worldViewProjection = glm::mat4(1.0f);
    Ui::SetScreenSize(screenWidth, screenHeight);
    RegisterBuiltinUiSprites();
    if (!engine.FindSystem<UiSystem>()) engine.EmplaceSystem<UiSystem>(-900);
    if (withDrawing && !engine.FindSystem<UiDrawHolder>()) engine.EmplaceSystem<UiDrawHolder>(1000);
}

void Ui::SetScreenSize(int width, int height) {
    State().screen = {static_cast<float>(std::max(1, width)), static_cast<float>(std::max(1, height))};
}
glm::vec2 Ui::ScreenSize() { return State().screen; }

void Ui::SetSafeArea(UiRect r) {
    State().safeArea = r;
    State().safeAreaSet = true;
}
UiRect Ui::SafeArea() { return State().safeAreaSet ? State().safeArea : UiRect{{0, 0}, State().screen}; }

void Ui::SetWorldViewProjection(const glm::mat4& vp) { State().worldViewProjection = vp; }
const glm::mat4& Ui::WorldViewProjection() { return State().worldViewProjection; }

float Ui::DragThreshold() { return std::max(6.0f, 10.0f * State().screen.x / 1080.0f); }

std::vector<UiHit> Ui::RaycastAll(glm::vec2 screen) {
    std::vector<UiHit> hits;  // bottom first while collecting
    for (Canvas* canvas : SortedRootCanvases()) {
        glm::vec2 p;
        if (!canvas->ScreenToCanvas(screen, p)) continue;
        WalkCanvas(*canvas, [&](GameObject& g, const ResolvedRect& r, const WalkState& st) {
            if (!st.blocksRaycasts) return true;
            for (const auto& c : g.components()) {
                auto* graphic = dynamic_cast<Graphic*>(c.get());
                if (!graphic || !graphic->alive() || !graphic->enabled() || !graphic->raycastTarget) continue;
                if (!r.rect.Contains(Apply(glm::inverse(r.toCanvas), p)) || !InsideMasks(st.masks, p)) continue;
                hits.push_back(UiHit{&g, graphic, canvas, p});
                break;
            }
            return true;
        });
    }
    std::reverse(hits.begin(), hits.end());
    return hits;
}

glm::vec2 Ui::ScreenToLocal(const RectTransform& rect, glm::vec2 screen, bool* hit) {
    Canvas* canvas = rect.rootCanvas();
    glm::vec2 p = screen;
    const bool ok = canvas ? canvas->ScreenToCanvas(screen, p) : true;
    if (hit) *hit = ok;
    return rect.CanvasToLocal(p);
}

glm::vec2 Ui::LocalToScreen(const RectTransform& rect, glm::vec2 local) {
    const glm::vec2 p = rect.LocalToCanvas(local);
    Canvas* canvas = rect.rootCanvas();
    return canvas ? canvas->CanvasToScreen(p) : p;
}

glm::vec2 Ui::ConvertPoint(const RectTransform& from, const RectTransform& to, glm::vec2 point) {
    Canvas* a = from.rootCanvas();
    Canvas* b = to.rootCanvas();
    if (a == b) return to.CanvasToLocal(from.LocalToCanvas(point));
    // Different canvases meet on the screen.
    return ScreenToLocal(to, LocalToScreen(from, point));
}

glm::vec2 Ui::ScreenCenterOf(const RectTransform& rect) { return LocalToScreen(rect, rect.rect().center()); }

}  // namespace engine
