// A busy home screen: a top bar of counters, a grid of 24 labelled buttons, a masked scroll list of
// 40 rows laid out by a group, a radial timer and the joystick. Measured: one headless frame
// (pointer routing, layout checks, button looks, scrolling), the same with a finger steering, and
// building the canvas mesh that the GL pass uploads, each with the heap allocations it makes once
// warm (the frame's count includes the engine loop's own).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "allocation_counter.h"
#include "canvas_mesh.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/floating_joystick.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/register.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui.h"

namespace {
using namespace engine;

// A Screen builds the whole interface in its constructor through Rect and Text, runs a few frames,
// and keeps pointers to the parts that the benchmarks change later. Rect returns the new
// RectTransform, which can serve as the parent of the next call, so the tree grows from the canvas
// downwards. Each benchmark makes a fresh Screen, changes some input or a fill amount in every
// iteration, then runs one frame or one mesh build. The allocation count is read right before and
// after that call, so the allocation figures leave out the change itself, although the measured
// time includes it.
RectTransform* Rect(Component* parent, const std::string& name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pos, glm::vec2 size) {
    auto* g = GameObject::Create(name);
    g->transform().SetParent(&parent->transform(), false);
    auto* r = g->AddComponent<RectTransform>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->anchoredPosition = pos;
    r->sizeDelta = size;
    return r;
}
// Anchors at opposite corners with no extra size stretch the label over its parent, so it follows
// whatever size layout gives the parent.
Label* Text(Component* parent, const std::string& text, float size) {
    RectTransform* r = Rect(parent, "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* l = r->gameObject()->AddComponent<Label>();
    l->fontSize = size;
    l->effect = TextEffect::Shadow;
    l->SetText(text);
    return l;
}

// The engine member is constructed before the constructor body runs, so the body can install input
// and UI on it and then create objects. The other members are plain pointers to objects created
// there; use them only while the Screen lives.
struct Screen {
    Screen() {
        Resources::SetRoots({BRASSWICK_CONTENT_DIR, BRASSWICK_GENERATED_CONTENT_DIR});
        RegisterUiComponents();
        InstallInput(engine);
        InstallUi(engine, false, 1080, 1920);
        auto* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();

        // The offset of -60 is half the height of 120: with a centred pivot, the bar's top edge
        // meets the top of the canvas.
        RectTransform* bar = Rect(canvas, "TopBar", {0, 1}, {1, 1}, {0, -60}, {0, 120});
        bar->gameObject()->AddComponent<Image>()->sprite = "Sprites/UI/PanelFlat";
        Text(bar, "<color=#FFD700>12,500</color>   <color=#00E5FF>340</color>   LEVEL 27", 48);

        RectTransform* grid = Rect(canvas, "Grid", {0, 0.45f}, {1, 0.9f}, {0, 0}, {-40, 0});
        auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
        g->cellSize = {240, 150};
        g->spacing = {16, 16};
        g->constraint = GridConstraint::FixedColumnCount;
        // Four columns turn the 24 buttons into six rows, each 4 * 240 + 3 * 16 = 1008 units wide.
        g->constraintCount = 4;
        for (int i = 0; i < 24; ++i) {
            RectTransform* b = Rect(grid, "Btn" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
            auto* img = b->gameObject()->AddComponent<Image>();
            img->sprite = "Sprites/UI/Button";
            img->type = ImageType::Sliced;
            b->gameObject()->AddComponent<Button>();
            Text(b, "BUTTON " + std::to_string(i), 36);
        }

        RectTransform* view = Rect(canvas, "List", {0.1f, 0.1f}, {0.9f, 0.42f}, {0, 0}, {0, 0});
        view->gameObject()->AddComponent<Image>()->color = UiColor{0, 0, 0, 0.3f};
        view->gameObject()->AddComponent<RectMask>();
        RectTransform* content = Rect(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0});
        // With the pivot on the top edge, the content grows downwards when the fitter changes its
        // height, and the first row keeps its place.
        content->pivot = {0.5f, 1};
        auto* v = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        v->spacing = 8;
        v->controlChildWidth = v->controlChildHeight = v->childForceExpandWidth = true;
        // Takes the content's height from its rows: 40 * 110 plus 39 gaps of 8 is 4712 units
        // before any padding, far taller than the view, so there is something to scroll.
        content->gameObject()->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 40; ++i) {
            RectTransform* row = Rect(content, "Row" + std::to_string(i), {0, 1}, {1, 1}, {0, 0}, {0, 0});
            row->gameObject()->AddComponent<Image>()->sprite = "Sprites/UI/Panel";
            row->gameObject()->GetComponent<Image>()->type = ImageType::Sliced;
            // The row is created with no height of its own; the group, which controls child
            // heights, gets it from here.
            row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 110;
            Text(row, "Quest " + std::to_string(i) + ": kill <b>" + std::to_string(10 * i) + "</b> enemies", 34);
        }
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->content = content;

        RectTransform* timer = Rect(canvas, "Timer", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -100}, {160, 160});
        auto* fill = timer->gameObject()->AddComponent<Image>();
        fill->sprite = "Sprites/UI/Circle";
        fill->type = ImageType::Filled;
        fill->fillMethod = FillMethod::Radial360;
        fill->fillAmount = 0.62f;
        radial = fill;

        RectTransform* area = Rect(canvas, "Joystick", {0, 0}, {1, 0.1f}, {0, 0}, {0, 0});
        area->gameObject()->AddComponent<Image>()->color = UiColor{1, 1, 1, 0};
        RectTransform* base = Rect(area, "Base", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
        base->gameObject()->AddComponent<Image>()->sprite = "Sprites/UI/JoystickBase";
        auto* stick = area->gameObject()->AddComponent<FloatingJoystick>();
        stick->background = base;
        stick->handle = Rect(base, "Handle", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 120});
        // Run the first updates here, after all references are set, so that they fall outside the
        // measured loops.
        for (int i = 0; i < 3; ++i) Frame();
    }
    // Runs before the members are destroyed, so the engine is still whole when it shuts down.
    ~Screen() { engine.Shutdown(); }
    void Frame() { engine.Frame(1.0f / 60.0f); }

    Engine engine;
    Canvas* canvas = nullptr;
    ScrollRect* scroll = nullptr;
    Image* radial = nullptr;
};

// A frame while the list coasts after a flick and the timer runs down.
void BM_UiFrame(benchmark::State& state) {
    Screen screen;
    float t = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        if (std::abs(screen.scroll->velocity().y) < 1) screen.scroll->SetContentPosition({0, 0});
        // Keeps the fill between 0 and 1 and changes it from frame to frame; t grows before the
        // sine is taken, so the first value is about 0.525. A full cycle takes about 126 frames.
        screen.radial->fillAmount = 0.5f + 0.5f * std::sin(t += 0.05f);
        const uint64_t before = bench::AllocationCount();
        screen.Frame();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UiFrame);

// A frame while a finger steers the joystick: every frame brings a pointer move to route.
void BM_UiFrameSteering(benchmark::State& state) {
    Screen screen;
    // Presses at mid-width and, with y counted from the top, inside the joystick's strip, the
    // lowest tenth of the 1920 pixels (1728 to 1920). The frame that follows handles the press
    // before the first move arrives. No release is fed, so the finger stays down throughout.
    Input::FeedPointer(1, PointerPhase::Down, 540, 1800);
    screen.Frame();
    float t = 0;
    uint64_t allocations = 0;
    for (auto _ : state) {
        t += 0.1f;
        // The same pointer id continues the press. The path is an ellipse, x from 440 to 640 and y
        // from 1740 to 1860, which stays within the strip; one turn takes about 63 frames.
        Input::FeedPointer(1, PointerPhase::Move, 540 + 100 * std::cos(t), 1800 + 60 * std::sin(t));
        const uint64_t before = bench::AllocationCount();
        screen.Frame();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_UiFrameSteering);

// No engine frame runs in this loop, so the layout stays as the constructor left it and only the
// mesh building is timed. One builder serves all iterations, which lets its grown buffers be used
// again.
void BM_CanvasMesh(benchmark::State& state) {
    Screen screen;
    ui_detail::MeshBuilder mesh;
    const float scale = screen.canvas->scaleFactor();
    ui_detail::BuildCanvasMesh(*screen.canvas, mesh, scale);  // warm: glyphs baked, buffers grown
    uint64_t allocations = 0;
    float t = 0;
    for (auto _ : state) {
        screen.radial->fillAmount = 0.5f + 0.5f * std::sin(t += 0.05f);
        const uint64_t before = bench::AllocationCount();
        ui_detail::BuildCanvasMesh(*screen.canvas, mesh, scale);
        allocations += bench::AllocationCount() - before;
        // Makes the vertex data count as used, so the compiler cannot drop the work that produced
        // it.
        benchmark::DoNotOptimize(mesh.vertices().data());
    }
    state.counters["allocs/build"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
    // Vertices and commands are sizes of the last build, while the allocation figure is an average
    // over all iterations.
    state.counters["vertices"] = benchmark::Counter(static_cast<double>(mesh.vertices().size()));
    state.counters["commands"] = benchmark::Counter(static_cast<double>(mesh.commands().size()));
}
BENCHMARK(BM_CanvasMesh);

}  // namespace

BENCHMARK_MAIN();
