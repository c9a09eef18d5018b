#pragma once
// One walker of the crowd: its corridor on the mesh, the walls and neighbours near it, and the
// velocities of its steering. Plain float[3] values, as Detour's parts take them.
#include <DetourLocalBoundary.h>
#include <DetourPathCorridor.h>
#include <DetourPathQueue.h>

namespace engine::nav_detail {

constexpr int kCrowdMaxNeighbours = 6;  // the nearest others an agent steers and collides against
constexpr int kCrowdMaxCorners = 4;     // corners of the corridor looked at for steering
constexpr int kCrowdMaxPath = 256;      // polygons a corridor holds

enum class CrowdTarget : unsigned char {
    None,             // no destination: brakes and stands
    Failed,           // the destination could not be reached
    Valid,            // walking a path to it
    Requesting,       // a quick search is due
    WaitingForQueue,  // the quick search fell short; a full search waits for a place in the queue
    WaitingForPath,   // the full search is running
};

// What an agent asks of its steering; written each frame by the owner of the agent.
enum CrowdUpdateFlags : unsigned char {
    kCrowdAnticipateTurns = 1,
    kCrowdObstacleAvoidance = 2,
    kCrowdSeparation = 4,
    kCrowdOptimizeVisibility = 8,
    kCrowdOptimizeTopology = 16,
};

struct CrowdAgentParams {
    float radius = 0.5f;
    float height = 2.0f;
    float maxAcceleration = 8.0f;
    float maxSpeed = 3.5f;
    float collisionQueryRange = 6.0f;  // how far neighbours and walls are looked for
    float pathOptimizationRange = 15.0f;
    float separationWeight = 2.0f;
    unsigned char updateFlags = 0;
    unsigned char obstacleAvoidanceType = 0;  // index of the avoidance configuration
    void* userData = nullptr;
};

struct CrowdNeighbour {
    int idx;
    float dist2;  // across the ground
};

struct CrowdAgent {
    bool active = false;
    bool onMesh = false;  // false: no polygon under it; it stands until put back
    bool partial = false; // the path ends short of the destination
    dtPathCorridor corridor;
    dtLocalBoundary boundary;  // walls near it, gathered only while it avoids
    float topologyOptTime = 0.0f;

    CrowdNeighbour neis[kCrowdMaxNeighbours];
    int nneis = 0;
    float desiredSpeed = 0.0f;

    float npos[3] = {};  // where it is
    float disp[3] = {};  // push out of the others, this collision pass
    float dvel[3] = {};  // wanted velocity
    float nvel[3] = {};  // wanted velocity after avoidance
    float vel[3] = {};   // velocity

    CrowdAgentParams params;

    float cornerVerts[kCrowdMaxCorners * 3] = {};
    unsigned char cornerFlags[kCrowdMaxCorners] = {};
    dtPolyRef cornerPolys[kCrowdMaxCorners] = {};
    int ncorners = 0;

    CrowdTarget targetState = CrowdTarget::None;
    dtPolyRef targetRef = 0;
    float targetPos[3] = {};
    dtPathQueueRef targetPathqRef = DT_PATHQ_INVALID;
    bool targetReplan = false;
    float targetReplanTime = 0.0f;  // seconds since the path was last planned

    bool pathPending() const {
        return targetState == CrowdTarget::Requesting || targetState == CrowdTarget::WaitingForQueue ||
               targetState == CrowdTarget::WaitingForPath;
    }
};

}  // namespace engine::nav_detail
