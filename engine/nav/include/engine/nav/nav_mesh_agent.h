#pragma once
// A unit that walks on the navigation mesh. It steers with the level's crowd (paths, local
// avoidance, separation) and keeps its transform in step: the crowd writes the position (and,
// with updateRotation, the facing) after each update, and a transform moved by code is taken up
// (a small move slides along the mesh, a jump beyond NavCrowdSettings::warpDistance is a warp).
// Disabling the component takes the unit out of the crowd.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"
#include "engine/nav/nav_types.h"

namespace engine {

class NavSystem;

class NavMeshAgent : public Component {
public:
    float speed = 3.5f;          // metres per second
    float acceleration = 8.0f;   // metres per second squared
    float angularSpeed = 120.0f; // degrees per second, for updateRotation
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;     // transform height above the mesh
    bool autoBraking = true;     // slow down to stop at the stopping distance
    bool updatePosition = true;
    bool updateRotation = true;  // face the velocity
    bool avoidance = true;       // steer around other agents (where they are close)
    float separationWeight = 2.0f;

    template <class F>
    void Fields(F& f) {
        f("speed", speed);
        f("acceleration", acceleration);
        f("angularSpeed", angularSpeed);
        f("stoppingDistance", stoppingDistance);
        f("radius", radius);
        f("height", height);
        f("baseOffset", baseOffset);
        f("autoBraking", autoBraking);
        f("updatePosition", updatePosition);
        f("updateRotation", updateRotation);
        f("avoidance", avoidance);
        f("separationWeight", separationWeight);
    }
    unsigned frameHooks() const override { return 0; }

    // Asks for a path to the mesh point nearest `target`. False when no mesh point is near it or
    // when it lies on a part of the mesh the agent cannot reach. Paths are found over the next
    // frames (pathPending) so that many requests do not land on one frame.
    bool SetDestination(glm::vec3 target);
    // Drops the path; the agent brakes to a stop.
    void ResetPath();
    // Puts the agent at the mesh point nearest `point` at once; the path is dropped. False when no
    // mesh point is near it.
    bool Warp(glm::vec3 point);
    // Moves by `offset` along the mesh, stopping at its edges; the path is kept.
    void Move(glm::vec3 offset);

    bool isStopped() const { return isStopped_; }
    void SetStopped(bool stopped);

    bool hasPath() const;
    bool pathPending() const;
    bool isOnNavMesh() const;
    NavMeshPathStatus pathStatus() const;
    glm::vec3 destination() const { return destination_; }
    // Along the path to the destination; 0 without a destination; a straight-line estimate while
    // the path is pending.
    float remainingDistance() const;
    glm::vec3 velocity() const;
    glm::vec3 desiredVelocity() const;
    // Where the crowd has the agent (the transform follows unless updatePosition is off).
    glm::vec3 nextPosition() const;
    // The corners ahead of the agent, up to the destination.
    NavMeshPath path() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavSystem;
    int crowdIndex_ = -1;   // slot in the crowd, -1 when not on the mesh
    int listIndex_ = -1;    // slot in the system's agent list
    bool isStopped_ = false;
    bool hasDestination_ = false;
    bool arrived_ = false;
    bool requestQueued_ = false;
    unsigned destinationRef_ = 0;
    glm::vec3 destination_{0.0f};
    glm::vec3 lastSynced_{0.0f};  // the transform position the crowd last wrote
    glm::vec3 crowdPosition_{0.0f};
    float arrivedDistance_ = 0.0f;
    // The facing the crowd last wrote, and its yaw: while the rotation is still that one, the yaw
    // need not be worked out from it again.
    glm::quat writtenRotation_{0.0f, 0.0f, 0.0f, 0.0f};
    float writtenYaw_ = 0.0f;
};

}  // namespace engine
