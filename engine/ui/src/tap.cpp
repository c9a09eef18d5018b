/*
 * Presses a control the way a pointer would, given its path or the object itself. A path is looked
 * up from the active scene's roots, then the control passes a row of checks, each with its own
 * refusal, and only after the last one are a pointer down and up fed to Input at its centre. The
 * button is never called directly, so Tapped means that the events were fed, not that a handler
 * ran.
 */
#include "engine/ui/tap.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui.h"

namespace engine {

const char* ToString(TapResult r) {
    switch (r) {
        case TapResult::Tapped: return "tapped";
        case TapResult::NotFound: return "not found";
        case TapResult::Inactive: return "inactive";
        case TapResult::NotOnCanvas: return "not on a canvas";
        case TapResult::OffScreen: return "off screen";
        case TapResult::Covered: return "covered by another control";
        case TapResult::NotInteractable: return "not interactable";
    }
    return "?";
}

namespace {
// Depth-first along the path's names; an active match wins over an inactive one found earlier.
GameObject* Descend(GameObject& from, std::string_view rest, GameObject*& inactiveMatch) {
    // An empty rest means every name has matched: for "A/B/C" under root A, rest runs "B/C", "C",
    // "". A trailing slash also ends here, so "A/" gives A itself.
    if (rest.empty()) {
        if (from.activeInHierarchy()) return &from;
        if (!inactiveMatch) inactiveMatch = &from;
        return nullptr;
    }
    const size_t slash = rest.find('/');
    const std::string_view name = rest.substr(0, slash);
    const std::string_view tail = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    // Siblings may share a name, so a branch that ends in null does not stop the search; the next
    // sibling of that name is tried.
    for (Transform* child : from.transform().children())
        if (child->gameObject()->name() == name)
            if (GameObject* g = Descend(*child->gameObject(), tail, inactiveMatch)) return g;
    return nullptr;
}

GameObject* FindNamed(GameObject& g, std::string_view name, GameObject*& inactiveMatch) {
    if (g.name() == name) {
        if (g.activeInHierarchy()) return &g;
        if (!inactiveMatch) inactiveMatch = &g;
    }
    for (Transform* child : g.transform().children())
        if (GameObject* r = FindNamed(*child->gameObject(), name, inactiveMatch)) return r;
    return nullptr;
}

// Climbs from the hit towards the root, so a hit on a label inside a button counts as the button.
// A null hit gives false.
bool IsSelfOrBelow(const GameObject* hit, const GameObject& control) {
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &control) return true;
    return false;
}

// A wrong path is a fault of the caller; a control that is hidden, covered or disabled is a state
// the caller may be probing for.
TapResult Refuse(std::string_view what, TapResult why) {
    const std::string line = "tap on " + std::string(what) + ": " + ToString(why);
    if (why == TapResult::NotFound || why == TapResult::NotOnCanvas)
        Log::Error(line);
    else
        Log::Info(line);
    return why;
}
}  // namespace

void Ui::TapAt(glm::vec2 screen, int pointerId) {
    Input::FeedPointer(pointerId, PointerPhase::Down, screen.x, screen.y);
    Input::FeedPointer(pointerId, PointerPhase::Up, screen.x, screen.y);
}

GameObject* Ui::FindByPath(std::string_view path) {
    if (path.empty()) return nullptr;
    GameObject* inactive = nullptr;
    const size_t slash = path.find('/');
    // Without a slash the name may sit at any depth; with one, the first part must name a root.
    // `inactive` is shared by all roots, so an active match under a later root still beats an
    // inactive one under an earlier root.
    for (GameObject* root : SceneManager::ActiveScene().roots()) {
        if (slash == std::string_view::npos) {
            if (GameObject* g = FindNamed(*root, path, inactive)) return g;
        } else if (root->name() == path.substr(0, slash)) {
            if (GameObject* g = Descend(*root, path.substr(slash + 1), inactive)) return g;
        }
    }
    return inactive;
}

TapResult Ui::Tap(std::string_view path) {
    GameObject* control = FindByPath(path);
    if (!control) return Refuse(path, TapResult::NotFound);
    return Tap(*control);
}

TapResult Ui::Tap(GameObject& control) {
    const std::string& name = control.name();
    if (!control.activeInHierarchy()) return Refuse(name, TapResult::Inactive);
    const RectTransform* rect = control.GetComponent<RectTransform>();
    if (!rect || !rect->rootCanvas()) return Refuse(name, TapResult::NotOnCanvas);
    const glm::vec2 at = ScreenCenterOf(*rect);
    const glm::vec2 screen = ScreenSize();
    // Written as a negated "inside" test so a NaN coordinate is refused too. The far edges are
    // outside: at width 1280, x = 1279.5 passes and 1280 does not.
    if (!(at.x >= 0 && at.y >= 0 && at.x < screen.x && at.y < screen.y)) return Refuse(name, TapResult::OffScreen);
    const auto hits = RaycastAll(at);
    // Only the front hit counts. No hit at all is also reported as Covered.
    if (hits.empty() || !IsSelfOrBelow(hits.front().gameObject, control)) return Refuse(name, TapResult::Covered);
    const Button* button = control.GetComponent<Button>();
    if ((button && !button->IsInteractable()) || !CanvasGroup::IsInteractable(&control))
        return Refuse(name, TapResult::NotInteractable);
    TapAt(at);
    return TapResult::Tapped;
}

}  // namespace engine
