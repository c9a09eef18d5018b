#pragma once
// The navigation of the running level: its mesh, the crowd of agents, and their update each frame
// (Update phase, with Time::deltaTime). InstallNav adds it; NavMeshSurface installs it if missing.
#include <memory>

#include "engine/core/engine.h"
#include "engine/nav/nav_mesh_data.h"

namespace engine {

class NavMeshAgent;
class NavMeshSurface;

// Knobs of the crowd update, mostly about its cost for hundreds of agents.
struct NavCrowdSettings {
    int maxAgents = 512;
    // New path searches handed to the crowd per frame; the rest wait (pathPending).
    int maxNewPathsPerFrame = 16;
    // Local avoidance only for agents with a neighbour on a closing course within this many
    // seconds; others steer straight and rely on separation. Negative: always avoid (stock).
    float avoidanceHorizon = 1.0f;
    // A destination that moved less than this from the last one slides the path end instead of
    // searching again. Zero: always search (stock).
    float retargetSlide = 4.0f;
    // How far agents look for neighbours and walls, in metres (at least 3 radii). Zero: Detour's
    // usual 12 radii, which in a packed formation sorts dozens of agents for each one. 1.5 m still
    // holds the nearest ring of a formation (slots 1.2 m apart); the neighbour search's cost grows
    // with the square of the range.
    float neighbourRange = 1.5f;
    // A transform moved by code farther than this from where the crowd put it is a warp.
    float warpDistance = 1.0f;
};

// What the last update did, for benchmarks and tuning.
struct NavFrameStats {
    int agents = 0;
    int avoiding = 0;
    int pathsStarted = 0;
    int pathsWaiting = 0;
};

class NavSystem : public System {
public:
    explicit NavSystem(NavCrowdSettings settings = {});
    ~NavSystem() override;

    static NavSystem* Current();  // the installed one of the running engine, or null

    // Makes `data` the level's mesh; agents are put back on it. False when the data is refused.
    bool SetMesh(const NavMeshData& data, const NavMeshSurface* owner = nullptr);
    void ClearMesh();
    bool hasMesh() const;
    // Builds surfaces that are enabled but not built yet (queries call this before answering).
    void BuildPendingSurfaces();

    const NavCrowdSettings& settings() const { return settings_; }
    void SetSettings(const NavCrowdSettings& settings) { settings_ = settings; }
    const NavFrameStats& lastFrame() const { return stats_; }

    void Update() override;
    void SceneUnloading() override;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    NavCrowdSettings settings_;
    NavFrameStats stats_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
