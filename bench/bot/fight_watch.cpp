#include "fight_watch.h"

#include "combat/mob_controller.h"
#include "combat/player_state_machine.h"
#include "levels/manager_gameplay.h"
#include "levels/map_normal.h"

namespace bench {
namespace {
bool Fights(const Brasswick::PlayerStateMachine* member) {
    return member && (member->isAttacking || member->currentEnemy);
}
}  // namespace

bool SquadIsFighting() {
    Brasswick::ManagerGameplay* gameplay = Brasswick::ManagerGameplay::Instance();
    if (!gameplay || !gameplay->mobController) return false;
    // The frame that ends the level also saves the record and opens the results: not a fight frame.
    if (auto* level = dynamic_cast<Brasswick::MapNormal*>(gameplay->mapData.Get()); level && level->isOver()) return false;
    auto* squad = dynamic_cast<Brasswick::MobController*>(gameplay->mobController.Get());
    if (!squad) return false;
    if (Fights(squad->centerCharacter.Get())) return true;
    for (const auto& member : squad->listCharacter)
        if (Fights(member.Get())) return true;
    return false;
}

}  // namespace bench
