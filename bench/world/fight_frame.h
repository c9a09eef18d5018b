#pragma once
// The heaviest fight the game stages, in engine terms: 300 units on a 100 m level, each a crowd
// agent with a solid body and a range sensor of radius 8 that sees the other side's bodies, and
// 600 world queries a frame (a line-of-sight ray and a range overlap per unit).
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_system.h"

namespace engine {
class Collider;
class NavMeshAgent;
}

namespace world_bench {

struct FightStats {
    int enters = 0;      // sensor enters heard over the run
    int exits = 0;
    int sensorPairs = 0; // enemy bodies inside sensors now
    int rayHits = 0;     // of the last frame
    int overlapHits = 0;
};

class FightFrame {
public:
    // Without queries or colliders, for the share of each in the frame.
    explicit FightFrame(bool queries = true, bool colliders = true);
    ~FightFrame();

    // Squads move their formation slots, units query the world, then the engine runs the frame.
    void Frame();
    const FightStats& stats() const { return stats_; }
    engine::NavSystem* nav() const { return nav_; }
    int units() const { return static_cast<int>(units_.size()); }
    // Pairs of units whose centres are nearer than `distance` across the ground: how well the crowd
    // keeps them apart. Quadratic; for after the measured frames.
    int PairsCloserThan(float distance) const;

private:
    struct Unit {
        engine::NavMeshAgent* agent;
        glm::vec3 slot;
        int squad;
        uint32_t enemyMask;
    };
    void MakeLevel();
    void MakeUnit(int squad, glm::vec3 slot);
    glm::vec3 Centre(int squad) const;

    engine::Engine engine_;
    engine::NavSystem* nav_ = nullptr;
    std::vector<Unit> units_;
    std::vector<engine::Collider*> overlap_;
    FightStats stats_;
    float time_ = 0.0f;
    bool queries_;
    bool colliders_;
};

}  // namespace world_bench
