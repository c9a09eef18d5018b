#pragma once
// The crowd behind NavSystem plus the bookkeeping that ties agents to objects.
#include <algorithm>
#include <memory>
#include <vector>

#include "crowd.h"

#include "engine/core/handle.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_system.h"
#include "nav_world.h"

namespace engine {

struct NavSystem::Impl {
    explicit Impl(NavSystem& owner) : self(owner) {}
    ~Impl();

    NavSystem& self;
    nav_detail::NavWorld world;
    bool hasMesh = false;
    // The surfaces the loaded mesh was built from (compared by id: they may be dying).
    std::vector<ObjectId> meshOwners;
    std::vector<Handle<NavMeshSurface>> surfaces;  // enabled surfaces, in the order they were enabled
    std::unique_ptr<nav_detail::Crowd> crowd;
    dtQueryFilter filter;  // every area
    std::vector<NavMeshAgent*> agents;        // enabled agents, on the mesh or waiting for one
    std::vector<NavMeshAgent*> byCrowdIndex;  // crowd slot -> agent
    std::vector<Handle<NavMeshSurface>> pendingSurfaces;
    std::vector<Handle<NavMeshAgent>> requests;  // waiting path searches, oldest first from requestHead
    size_t requestHead = 0;
    bool warnedFull = false;

    // Agents.
    void Register(NavMeshAgent& a);
    void Unregister(NavMeshAgent& a);
    bool AddToCrowd(NavMeshAgent& a);
    void RemoveFromCrowd(NavMeshAgent& a);
    nav_detail::CrowdAgent* CrowdAgent(const NavMeshAgent& a) const;
    glm::vec3 PlacementExtents(const NavMeshAgent& a) const;
    void Queue(NavMeshAgent& a);
    bool SetDestination(NavMeshAgent& a, glm::vec3 target);
    bool SlideDestination(NavMeshAgent& a, glm::vec3 target);
    void ResetPath(NavMeshAgent& a);
    bool Warp(NavMeshAgent& a, glm::vec3 point);
    void Move(NavMeshAgent& a, glm::vec3 offset);
    float RemainingDistance(const NavMeshAgent& a, bool* complete) const;

    // The frame.
    void PickUpMovedTransforms();
    void SubmitRequests();
    void ChooseSteering(NavMeshAgent& a, nav_detail::CrowdAgent& ag, NavFrameStats& stats) const;
    void WriteBack(NavMeshAgent& a, float dt);
    void FinishArrivals(NavMeshAgent& a, nav_detail::CrowdAgent& ag);

    // Mesh.
    bool InitCrowd();
    void FreeCrowd();
};

// How far an agent looks for neighbours and walls. Detour's samples use 12 radii; in a packed
// formation that finds dozens of agents to sort for the 6 nearest, most of the crowd's cost.
inline float CollisionQueryRange(const NavMeshAgent& a, const NavCrowdSettings& s) {
    return s.neighbourRange > 0.0f ? std::max(s.neighbourRange, a.radius * 3.0f) : a.radius * 12.0f;
}

// The avoidance configurations of the crowd, by index.
enum NavAvoidanceQuality : unsigned char { kAvoidStock = 0, kAvoidLow = 1, kAvoidMedium = 2 };

}  // namespace engine
