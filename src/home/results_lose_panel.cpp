/*
 * Drives a defeat panel whose two buttons lead to the same scene; skip raises the level first,
 * while revive leaves the record alone.
 */
#include "home/results_lose_panel.h"

#include <string>

#include "core/ez.h"
#include "data/data_use_in_game.h"
#include "engine/core/scene.h"

namespace Brasswick {

void LosePanel::OnEnable() {
    // The panel can be enabled many times, but its buttons are bound only once.
    if (bound_) return;
    bound_ = true;
    if (btnRevive) btnRevive->OnClick([this] { Revive_OnClick(); });
    if (btnSkip) btnSkip->OnClick([this] { Skip_OnClick(); });
}

void LosePanel::SetInfo() {
    const int level = DataUseInGame::gameData() ? DataUseInGame::gameData()->userLevel : 1;
    if (txtLevel) txtLevel->SetText("LEVEL " + std::to_string(level));
}

void LosePanel::LoadTargetScene() {
    if (!engine::SceneManager::HasScene(kScene)) {
        Ez::LogError(std::string("LosePanel: the scene ").append(kScene).append(" is not in this build; staying here"));
        return;
    }
    engine::SceneManager::LoadScene(kScene);
}

void LosePanel::Revive_OnClick() { LoadTargetScene(); }

void LosePanel::Skip_OnClick() {
    // In memory only: the skipped level counts once the next save happens.
    if (DataUseInGame::gameData()) DataUseInGame::gameData()->userLevel += 1;
    // Hidden before the load is tried, so skip closes the panel even when the scene is absent and
    // LoadTargetScene only logs.
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
    LoadTargetScene();
}

}  // namespace Brasswick
