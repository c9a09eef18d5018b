/*
 * Turns each call into one EVENT_BOSS_HEALTH, whose Change tells the receiver what to do; no state
 * is kept here.
 */
#include "boss/boss_health_bar.h"

#include "core/manager_event.h"

namespace Brasswick {

void BossHealthBar::Set(const BossHealthShare& share) {
    ManagerEvent::RaiseEvent(EventCMD::EVENT_BOSS_HEALTH, BossHealthUpdate{BossHealthUpdate::Change::Set, share});
}

void BossHealthBar::Show(const BossHealthShare& share) {
    ManagerEvent::RaiseEvent(EventCMD::EVENT_BOSS_HEALTH, BossHealthUpdate{BossHealthUpdate::Change::Show, share});
}

// The share stays at its defaults, 0 and 0%.
void BossHealthBar::Hide() {
    ManagerEvent::RaiseEvent(EventCMD::EVENT_BOSS_HEALTH, BossHealthUpdate{BossHealthUpdate::Change::Hide, {}});
}

}  // namespace Brasswick
