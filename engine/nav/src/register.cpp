/*
 * Registers the navigation components by name and gives an engine its single NavSystem, as two
 * independent steps that share no state here.
 */
#include "engine/nav/register.h"

#include "engine/core/component_registry.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_system.h"
#include "engine/nav/nav_wanderer.h"

namespace engine {

// After game logic (Update) and before LateUpdate readers such as cameras.
constexpr int kNavSystemOrder = 200;

void RegisterNavComponents() {
    ComponentRegistry::Register<NavMeshSurface>("NavMeshSurface");
    ComponentRegistry::Register<NavMeshObstacle>("NavMeshObstacle");
    ComponentRegistry::Register<NavMeshAgent>("NavMeshAgent");
    ComponentRegistry::Register<NavWanderer>("NavWanderer");
}

NavSystem* InstallNav(Engine& engine) { return InstallNav(engine, NavCrowdSettings{}); }

// Repeated calls are harmless: a NavSystem already in the engine is returned as it is and
// `settings` is ignored, so the crowd settings of the first installation stay.
NavSystem* InstallNav(Engine& engine, const NavCrowdSettings& settings) {
    if (NavSystem* existing = engine.FindSystem<NavSystem>()) return existing;
    return engine.EmplaceSystem<NavSystem>(kNavSystemOrder, settings);
}

}  // namespace engine
