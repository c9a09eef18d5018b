/*
 * Init refreshes the pool, takes one ally parented to this group and sets it idle at the group's
 * position.
 */
#include "combat/ally_mob.h"

namespace Brasswick {

Ally* AllyMob::Init() {
    Ez::Refresh(listAlly);
    Ally* ally = Ez::GetCloneWithParent(listAlly, 0, &transform());
    if (!ally) {
        Ez::LogError("AllyMob: " + gameObject()->name() + " has no ally in listAlly");
        return nullptr;
    }
    ally->Init(transform().position());
    return ally;
}

}  // namespace Brasswick
