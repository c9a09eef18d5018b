#pragma once
// The boss health bar of the gameplay interface (the panel, its percentage text and fill), when
// the scene has an interface.
#include "boss/boss_health_share.h"

namespace Brasswick {

namespace BossHealthBar {
// Shows the panel with the share.
void Show(const BossHealthShare& share);
// Updates text and fill.
void Set(const BossHealthShare& share);
void Hide();
}  // namespace BossHealthBar

}  // namespace Brasswick
