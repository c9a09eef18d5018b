#include "combat/shown_units.h"

#include <algorithm>

#include "combat/ally.h"
#include "combat/state_machine.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace Brasswick {
namespace {
// The object's own engine: a component disabled while another engine runs on this thread (or
// none, at tear-down) still leaves the right list.
ShownUnits* ListsOf(const engine::Component& c) {
    engine::Engine* e = c.gameObject() ? c.gameObject()->engine() : nullptr;
    return e ? &e->Local<ShownUnits>() : nullptr;
}

template <class T>
void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}
}  // namespace

const ShownUnits& ShownUnitsIn(engine::Engine& engine) { return engine.Local<ShownUnits>(); }

void ShowUnit(StateMachine& unit) {
    if (ShownUnits* s = ListsOf(unit)) Add(s->units, &unit);
}
void HideUnit(StateMachine& unit) {
    if (ShownUnits* s = ListsOf(unit)) std::erase(s->units, &unit);
}
void ShowAlly(Ally& ally) {
    if (ShownUnits* s = ListsOf(ally)) Add(s->allies, &ally);
}
void HideAlly(Ally& ally) {
    if (ShownUnits* s = ListsOf(ally)) std::erase(s->allies, &ally);
}

}  // namespace Brasswick
