#include "bot/bot_controls.h"

#include <string>
#include <vector>

#include "core/ez.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"
#include "engine/core/engine.h"

namespace Brasswick::BotControls {
namespace {

// The first shown object named `name` in the tree under `root`.
engine::GameObject* FindShownNamed(engine::GameObject& root, std::string_view name) {
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name() == name) return &root;
    for (engine::Transform* child : root.transform().children())
        if (engine::GameObject* g = FindShownNamed(*child->gameObject(), name)) return g;
    return nullptr;
}

}  // namespace

// A control by its path of names from a root object (found in the loaded and the persistent
// scenes alike: the ad layer outlives scene loads). A control that a screen lifted elsewhere under
// the same root (a tutorial raises the button it points at) is found by its own name.
engine::GameObject* FindControl(std::string_view path) {
    size_t slash = path.find('/');
    engine::GameObject* root = engine::FindObject(path.substr(0, slash));
    engine::GameObject* at = root;
    const std::string_view leaf = slash == std::string_view::npos ? path : path.substr(path.rfind('/') + 1);
    while (at && slash != std::string_view::npos) {
        path.remove_prefix(slash + 1);
        slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        engine::GameObject* next = nullptr;
        for (engine::Transform* child : at->transform().children()) {
            engine::GameObject* g = child->gameObject();
            if (g->name() != name) continue;
            if (g->activeInHierarchy()) {
                next = g;
                break;
            }
            if (!next) next = g;
        }
        at = next;
    }
    if ((!at || !at->activeInHierarchy()) && root)
        if (engine::GameObject* moved = FindShownNamed(*root, leaf)) return moved;
    return at;
}

bool Shown(std::string_view path) {
    engine::GameObject* g = FindControl(path);
    return g && g->activeInHierarchy();
}

// The last covered tap the running game's bot reported.
struct CoveredTapReport {
    std::string last;
};

// Taps a control; when something lies over it, says what (once per control and cover).
engine::TapResult Tap(std::string_view path) {
    engine::GameObject* g = FindControl(path);
    if (!g) return engine::TapResult::NotFound;
    const engine::TapResult result = engine::Ui::Tap(*g);
    if (result != engine::TapResult::Covered) return result;
    auto* rect = g->GetComponent<engine::RectTransform>();
    const auto hits = rect ? engine::Ui::RaycastAll(engine::Ui::ScreenCenterOf(*rect)) : std::vector<engine::UiHit>{};
    std::string& lastReported = engine::EngineLocal<CoveredTapReport>().last;
    const std::string report = std::string(path) + " under " + (hits.empty() ? std::string("?") : hits.front().gameObject->name());
    if (report == lastReported) return result;
    lastReported = report;
    Ez::Log("autoplay: " + report);
    return result;
}

}  // namespace Brasswick::BotControls
