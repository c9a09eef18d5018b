/*
 * Implements the parts of a component that need its owner or the running engine. Enabling goes
 * through ComponentLifecycle, while routines and delayed calls live in the engine's Impl, tagged
 * with the component. Calls that add work abort without an engine; those that stop, cancel or
 * query do nothing or return false.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine_impl.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy() && alive(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already recorded; on a template or an inactive object that is all that happens,
    // and no hook runs.
    if (!owner_ || owner_->IsTemplate() || !owner_->activeInHierarchy()) return;
    if (enabled) {
        if (!awoken_) {
            // Set before the call, so an Awake that toggles the component does not enter Awake
            // again.
            awoken_ = true;
            Awake();
        }
        ComponentLifecycle::Enable(this);
    } else {
        ComponentLifecycle::Disable(this);
    }
}

const std::string& Component::typeName() const {
    static const std::string kNone;
    const ComponentType* t = ComponentRegistry::Find(std::type_index(typeid(*this)));
    return t ? t->name : kNone;
}

RoutineId Component::StartRoutine(Routine routine) { return CurrentImpl().StartRoutine(this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) {
    if (auto* m = CurrentImplOrNull()) m->StopRoutine(id);
}
void Component::StopAllRoutines() {
    if (auto* m = CurrentImplOrNull()) m->StopRoutinesOf(this);
}

void Component::Invoke(std::string name, float seconds, std::function<void()> action) {
    // The interval -1.0 sets a one-shot call apart: InvokeRepeating clamps its interval, so -2 is
    // stored as 0.
    CurrentImpl().delayed.push_back(DelayedCall{Handle<Component>(this), this, std::move(name), seconds, -1.0,
                                                std::move(action)});
}

void Component::InvokeRepeating(std::string name, float seconds, float interval, std::function<void()> action) {
    CurrentImpl().delayed.push_back(DelayedCall{Handle<Component>(this), this, std::move(name), seconds,
                                                std::max(0.0f, interval), std::move(action)});
}

void Component::CancelInvoke(std::string_view name) {
    // Flags the entries instead of erasing them, so cancelling from inside an action does not
    // shift the list.
    if (auto* m = CurrentImplOrNull())
        for (auto& d : m->delayed)
            if (d.ownerRaw == this && d.name == name) d.cancelled = true;
}

void Component::CancelInvoke() {
    if (auto* m = CurrentImplOrNull())
        for (auto& d : m->delayed)
            if (d.ownerRaw == this) d.cancelled = true;
}

bool Component::IsInvoking(std::string_view name) const {
    // The owner handle must still resolve too, so a destroyed component reports false.
    if (auto* m = CurrentImplOrNull())
        for (auto& d : m->delayed)
            if (d.ownerRaw == this && !d.cancelled && d.name == name && d.owner) return true;
    return false;
}

}  // namespace engine
