#pragma once
// A sample behaviour for demos and idle crowds: walks the NavMeshAgent on its object to random
// points of the mesh within `range` of where it started, pausing a moment at each.
#include "engine/core/component.h"
#include "engine/nav/nav_mesh_agent.h"

namespace engine {

class NavWanderer : public Component {
public:
    float range = 15.0f;       // metres around the start point
    float pauseMin = 0.0f;     // seconds at each stop
    float pauseMax = 1.0f;
    float minLeg = 3.0f;       // a new point at least this far away (where the mesh allows)
    float giveUpAfter = 3.0f;  // seconds without getting 0.5 m closer: pinned by others, pick anew

    template <class F>
    void Fields(F& f) {
        f("range", range);
        f("pauseMin", pauseMin);
        f("pauseMax", pauseMax);
        f("minLeg", minLeg);
        f("giveUpAfter", giveUpAfter);
    }
    unsigned frameHooks() const override { return kUpdate; }

    void Start() override;
    void Update() override;

    // Asks the agent for a new random destination now; false when none was found this try.
    bool PickDestination();
    int legsStarted() const { return legs_; }
    glm::vec3 home() const { return home_; }

private:
    NavMeshAgent* Agent();
    Handle<NavMeshAgent> agent_;
    glm::vec3 home_{0.0f};
    float waitLeft_ = 0.0f;
    float bestRemaining_ = 0.0f;  // the closest this leg has come
    float sinceProgress_ = 0.0f;
    bool walking_ = false;
    int legs_ = 0;
};

}  // namespace engine
