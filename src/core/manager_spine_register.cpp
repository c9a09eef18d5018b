/*
 * Registers the engine's skeleton components, then ManagerSpine unless that name is already taken,
 * so a repeated call does not register it twice.
 */
#include "core/manager_spine_register.h"

#include "core/manager_spine.h"
#include "engine/anim/skeleton2d/skeleton2d_system.h"
#include "engine/core/component_registry.h"

namespace Brasswick {

void RegisterSpineComponents() {
    engine::skeleton2d::RegisterSkeleton2dComponents();
    if (!engine::ComponentRegistry::Find("ManagerSpine")) engine::ComponentRegistry::Register<ManagerSpine>("ManagerSpine");
}

}  // namespace Brasswick
