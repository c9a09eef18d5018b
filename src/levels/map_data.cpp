/*
 * Holds the start and end steps that the level kinds share. Init stores the squad, through which
 * HideJoystick later reaches the stick, and records whether the level has a raid manager. A
 * reference that is absent skips its own step and leaves the others to run.
 */
#include "levels/map_data.h"

#include "combat/ally_mob_layout.h"
#include "combat/mob_controller.h"
#include "data/data_use_in_game.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
struct LastLevelKind {
    bool isInRaid = false;
};
}  // namespace

bool& MapData::isInRaid() { return engine::EngineLocal<LastLevelKind>().isInRaid; }

void MapData::Init(SquadAnchor* controller, GameDifficulty, bool) {
    mobController = controller;
    // UIController.isInRaid lives with the home screen; until it exists the flag is kept here.
    isInRaid() = managerRaid.Get() != nullptr;
}

void MapData::Show(const engine::Handle<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* g = object.Get()) g->SetActive(visible);
}

void MapData::StartAlliesAndGroups() {
    if (ManagerAllyMob* allies = managerAllyMob.Get()) LayOutAllyMobs(*allies);  // shows the manager too
    if (ManagerEnemyMob* groups = managerEnemyMob.Get()) {
        groups->gameObject()->SetActive(true);
        groups->Init();
    }
}

// Works only when the stored anchor is a MobController that has a stick; otherwise nothing
// happens. The input is reset before the stick is hidden.
void MapData::HideJoystick() {
    auto* squad = dynamic_cast<MobController*>(mobController.Get());
    if (engine::FloatingJoystick* stick = squad ? squad->joystick.Get() : nullptr) {
        stick->ResetInput();
        stick->gameObject()->SetActive(false);
    }
}

void MapData::RaiseUserLevel() {
    // The data must be loaded before the next line dereferences it.
    if (!DataUseInGame::gameData()) DataUseInGame::LoadData();
    DataUseInGame::gameData()->userLevel += 1;
    DataUseInGame::SaveData();
}

}  // namespace Brasswick
