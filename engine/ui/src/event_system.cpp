/*
 * Each pointer event is matched to a Track kept per pointer id, which carries the press, click and
 * drag targets and the hover chain from one event to the next. A raycast gives the top object, a
 * walk up its parents finds the nearest one handling the wanted kind of event, and the call goes
 * to that object's live, enabled components. Down picks the targets, Move may turn the press into
 * a drag, and Up or Cancel finishes the gesture and clears them. Wheel keeps no track and goes
 * straight from raycast to handler.
 */
#include "event_system.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "engine/ui/pointer_events.h"
#include "engine/ui/ui.h"
#include "ui_state.h"

namespace engine::ui_detail {
namespace {

// Dead or disabled components do not count, so FindHandler moves on to the parent when an object
// has no other handler.
template <class H>
bool Handles(const GameObject& g) {
    for (const auto& c : g.components())
        if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
}

// The first object from `from` up through its parents with a handler of kind H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent())
        if (Handles<H>(*t->gameObject())) return t->gameObject();
    return nullptr;
}

template <class H, class Fn>
void Send(GameObject* g, Fn fn) {
    if (!g || !g->alive()) return;
    // Handlers may add or remove components: collect first (in place for the usual few).
    constexpr size_t kInline = 8;
    std::array<H*, kInline> inlineTargets{};
    std::vector<H*> moreTargets;
    size_t count = 0;
    for (const auto& c : g->components())
        if (c->alive() && c->isActiveAndEnabled())
            if (auto* h = dynamic_cast<H*>(c.get())) {
                // With ten handlers, eight go in the array and two in the vector while count
                // reaches 10, hence the cap in the first loop below.
                if (count < kInline)
                    inlineTargets[count] = h;
                else
                    moreTargets.push_back(h);
                ++count;
            }
    for (size_t i = 0; i < std::min(count, kInline); ++i) fn(*inlineTargets[i]);
    for (H* h : moreTargets) fn(*h);
}

GameObject* TopHit(glm::vec2 screen) {
    std::vector<UiHit>& hits = State().topHits;
    RaycastInto(screen, hits);
    return hits.empty() ? nullptr : hits.front().gameObject;
}
}  // namespace

// The reference points into tracks_, so it holds only until that vector grows, is erased from or
// is cleared.
EventSystem::Track& EventSystem::TrackFor(int id) {
    for (Track& t : tracks_)
        if (t.id == id) return t;
    tracks_.push_back(Track{});
    tracks_.back().id = id;
    return tracks_.back();
}

// Compares the old and new chains, each listed from the hit object up to the root, and notifies
// only the difference. Going from one button to its sibling exits the first and enters the second,
// while the shared panel hears nothing. A null top gives an empty chain, so everything hovered is
// left.
void EventSystem::UpdateHover(Track& t, GameObject* top, const UiPointerEvent& e) {
    // The new chain goes into the kept scratch list, then the two swap: no allocation once warm.
    std::vector<Handle<GameObject>>& now = hoverScratch_;
    now.clear();
    for (Transform* x = top ? &top->transform() : nullptr; x; x = x->parent()) now.emplace_back(x->gameObject());
    if (now == t.hovered) return;
    for (const auto& h : t.hovered)
        if (h && std::find(now.begin(), now.end(), h) == now.end())
            Send<PointerExitHandler>(h.Get(), [&](PointerExitHandler& x) { x.OnPointerExit(e); });
    // Walked backwards so that parents are entered before their children; exits above run child
    // first.
    for (auto it = now.rbegin(); it != now.rend(); ++it)
        if (*it && std::find(t.hovered.begin(), t.hovered.end(), *it) == t.hovered.end())
            Send<PointerEnterHandler>(it->Get(), [&](PointerEnterHandler& x) { x.OnPointerEnter(e); });
    t.hovered.swap(now);
}

void EventSystem::Process(const PointerEvent& in) {
    Track& t = TrackFor(in.pointerId);
    UiPointerEvent e;
    e.pointerId = in.pointerId;
    // While a press is held, events report the button that started it, whatever the incoming event
    // carries.
    e.button = t.pressed ? t.button : in.button;
    e.position = in.position;
    // A new track has `last` at zero, so a first touch at (300, 200) would seem to have moved that
    // far; Down resets the delta for this reason.
    e.delta = in.position - t.last;
    e.pressPosition = t.pressPosition;
    e.dragging = t.dragging;
    t.last = in.position;
    const bool touch = in.pointerId != kMousePointerId;

    switch (in.phase) {
        case PointerPhase::Down: {
            if (t.pressed) break;  // a second button of the mouse while one is held
            GameObject* top = TopHit(in.position);
            e.hit = top;
            e.button = in.button;
            e.pressPosition = in.position;
            e.delta = {0, 0};
            UpdateHover(t, top, e);
            t.pressed = true;
            t.button = in.button;
            t.pressPosition = in.position;
            t.dragging = false;
            GameObject* down = FindHandler<PointerDownHandler>(top);
            t.click = FindHandler<PointerClickHandler>(top);
            // Without a press handler, the click target takes the press, so it still receives the
            // release.
            t.press = down ? down : t.click.Get();
            t.drag = FindHandler<DragHandler>(top);
            Send<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(e); });
            break;
        }
        case PointerPhase::Move: {
            if (!t.pressed && touch) break;
            GameObject* top = TopHit(in.position);
            e.hit = top;
            UpdateHover(t, top, e);
            if (!t.pressed || !t.drag) break;
            // Measured from the press position, not the last one, so slow movement adds up: with a
            // threshold of 10, steps of 4 in one direction start the drag on the third.
            if (!t.dragging && glm::distance(in.position, t.pressPosition) >= Ui::DragThreshold()) {
                t.dragging = true;
                e.dragging = true;
                Send<DragHandler>(t.drag.Get(), [&](DragHandler& h) { h.OnBeginDrag(e); });
                // A press on something else (a button in a scroll list) lets go and will not click.
                if (t.press != t.drag) {
                    Send<PointerUpHandler>(t.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
                    t.press.Reset();
                }
                // Dropped even when one object takes both press and drag, so a gesture that became
                // a drag does not end in a click.
                t.click.Reset();
            }
            // The move that starts a drag also sends its first OnDrag, right after OnBeginDrag.
            if (t.dragging) Send<DragHandler>(t.drag.Get(), [&](DragHandler& h) { h.OnDrag(e); });
            break;
        }
        case PointerPhase::Up:
        case PointerPhase::Cancel: {
            if (!t.pressed) break;
            GameObject* top = TopHit(in.position);
            e.hit = top;
            Send<PointerUpHandler>(t.press.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(e); });
            // The click needs the release to resolve to the same click handler as the press, not
            // the same hit object: pressing a button's icon and releasing on its caption still
            // clicks. Cancel sends the release but no click.
            if (in.phase == PointerPhase::Up && t.click && FindHandler<PointerClickHandler>(top) == t.click.Get())
                Send<PointerClickHandler>(t.click.Get(), [&](PointerClickHandler& h) { h.OnPointerClick(e); });
            if (t.dragging) Send<DragHandler>(t.drag.Get(), [&](DragHandler& h) { h.OnEndDrag(e); });
            t.pressed = false;
            t.dragging = false;
            t.press.Reset();
            t.click.Reset();
            t.drag.Reset();
            // A lifted finger hovers nothing; the mouse still hovers what is under it.
            UpdateHover(t, touch || in.phase == PointerPhase::Cancel ? nullptr : top, e);
            // Must stay last: erasing destroys or overwrites the element `t` refers to.
            if (touch) std::erase_if(tracks_, [id = in.pointerId](const Track& x) { return x.id == id; });
            break;
        }
    }
}

// Scrolls whatever is under the mouse, using the nearest scroll handler; without one the wheel is
// ignored. Only position and scrollDelta are filled in, the other event fields keep their
// defaults.
void EventSystem::Wheel(float notches) {
    const glm::vec2 at = Input::MousePosition();
    GameObject* target = FindHandler<ScrollHandler>(TopHit(at));
    if (!target) return;
    UiPointerEvent e;
    e.position = at;
    e.scrollDelta = notches;
    Send<ScrollHandler>(target, [&](ScrollHandler& h) { h.OnScroll(e); });
}

}  // namespace engine::ui_detail
