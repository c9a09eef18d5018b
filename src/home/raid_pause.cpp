#include "home/raid_pause.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/handle.h"
#include "engine/core/time.h"

namespace Brasswick::RaidPause {
namespace {
// What holds the running game paused.
struct PauseHolders {
    std::vector<engine::Handle<engine::Object>> list;
};
std::vector<engine::Handle<engine::Object>>& holders() { return engine::EngineLocal<PauseHolders>().list; }
// True when any were dropped.
bool DropDead() {
    return std::erase_if(holders(), [](const engine::Handle<engine::Object>& h) { return !h; }) > 0;
}
void Apply() {
    // Objects destroyed with the last engine have no time scale to give back.
    if (!engine::Engine::Current()) return;
    engine::Time::SetTimeScale(holders().empty() ? 1.0f : 0.0f);
}
}  // namespace

void Hold(engine::Object* holder) {
    if (!holder) return;
    DropDead();
    engine::Handle<engine::Object> h(holder);
    if (std::find(holders().begin(), holders().end(), h) == holders().end()) holders().push_back(h);
    Apply();
}

void Release(engine::Object* holder) {
    bool changed = DropDead();
    if (holder) changed = std::erase(holders(), engine::Handle<engine::Object>(holder)) > 0 || changed;
    // Someone who never held leaves the time scale alone.
    if (changed) Apply();
}

bool IsHeld() {
    DropDead();
    return !holders().empty();
}

}  // namespace Brasswick::RaidPause
