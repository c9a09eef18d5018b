/*
 * Advances the enabled animators of the running engine. Add and Remove keep a per-engine list of
 * handles without duplicates, and Update ticks those that are active, dropping handles that no
 * longer resolve. The list's order carries no meaning, since removal fills the gap with the last
 * entry.
 */
#include "engine/anim/animator_system.h"

#include <algorithm>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/handle.h"
#include "engine/core/time.h"

namespace engine {
namespace {
// The running engine's enabled animators.
struct EnabledAnimators {
    std::vector<Handle<Animator>> list;
};
std::vector<Handle<Animator>>& Enabled() { return EngineLocal<EnabledAnimators>().list; }
}  // namespace

void AnimatorSystem::Add(Animator* animator) {
    auto& list = Enabled();
    Handle<Animator> h(animator);
    if (std::find(list.begin(), list.end(), h) == list.end()) list.push_back(h);
}

void AnimatorSystem::Remove(Animator* animator) {
    // Looks without creating, so a Remove with nothing registered does not make a list just to
    // search it.
    auto* made = EngineLocalIfMade<EnabledAnimators>();
    if (!made) return;
    auto& list = made->list;
    Handle<Animator> h(animator);
    auto it = std::find(list.begin(), list.end(), h);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

int AnimatorSystem::count() {
    auto* made = EngineLocalIfMade<EnabledAnimators>();
    return made ? static_cast<int>(made->list.size()) : 0;
}

void AnimatorSystem::Update() {
    auto& list = Enabled();
    const float dt = Time::deltaTime();
    // Indexed: an event handler may enable or disable animators while this runs.
    for (std::size_t i = 0; i < list.size();) {
        Animator* a = list[i].Get();
        if (!a) {
            // The last handle moves into slot i, so i is not advanced: with A, dead, C the list
            // becomes A, C and C is visited next at index 1.
            list[i] = list.back();
            list.pop_back();
            continue;
        }
        if (a->isActiveAndEnabled()) a->Tick(dt);
        ++i;
    }
}

}  // namespace engine
