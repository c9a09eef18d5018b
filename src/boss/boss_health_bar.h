#pragma once
// The boss health bar of the gameplay interface (the panel, its percentage text and fill). The boss
// tells the interface through EVENT_BOSS_HEALTH; a scene without an interface shows nothing.
#include "boss/boss_health_share.h"

namespace Brasswick {

// Payload of EVENT_BOSS_HEALTH.
struct BossHealthUpdate {
    enum class Change { Show, Set, Hide };
    Change change = Change::Set;
    BossHealthShare share;
};

namespace BossHealthBar {
// Shows the panel with the share.
void Show(const BossHealthShare& share);
// Updates text and fill.
void Set(const BossHealthShare& share);
void Hide();
}  // namespace BossHealthBar

}  // namespace Brasswick
