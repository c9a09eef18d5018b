#pragma once
// Navigation's part in the engine: component types for documents, and the system.
namespace engine {

class Engine;
class NavSystem;
struct NavCrowdSettings;

// NavMeshSurface, NavMeshObstacle, NavMeshAgent, NavWanderer (a sample wandering behaviour).
void RegisterNavComponents();
// Adds the navigation system to `engine` (once); returns it.
NavSystem* InstallNav(Engine& engine);
NavSystem* InstallNav(Engine& engine, const NavCrowdSettings& settings);

}  // namespace engine
