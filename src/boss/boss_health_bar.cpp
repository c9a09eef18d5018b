/*
 * Pushes a health share into the interface's text and fill, skipping whatever is absent, so
 * BossStateMachine can call it without checks.
 */
#include "boss/boss_health_bar.h"

#include "home/ui_controller.h"

namespace Brasswick {

void BossHealthBar::Set(const BossHealthShare& share) {
    UIController* ui = UIController::instance();
    if (!ui) return;
    if (engine::Label* text = ui->txtHp.Get()) text->SetText(share.Text());
    if (engine::Image* fill = ui->imgBossHpValue.Get()) fill->fillAmount = share.fill;
}

void BossHealthBar::Show(const BossHealthShare& share) {
    if (UIController* ui = UIController::instance())
        if (engine::GameObject* panel = ui->nBossHp.Get()) panel->SetActive(true);
    // Fills the bar at once, so the panel does not keep the values of an earlier boss.
    Set(share);
}

void BossHealthBar::Hide() {
    if (UIController* ui = UIController::instance())
        if (engine::GameObject* panel = ui->nBossHp.Get()) panel->SetActive(false);
}

}  // namespace Brasswick
