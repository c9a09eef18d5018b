#pragma once
// A running engine with navigation, and small levels built in code: a flat ground, walls that
// carve, agents.
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/nav_system.h"

namespace engine::test {

constexpr float kFrame = 1.0f / 60.0f;

class NavTest : public ::testing::Test {
protected:
    NavTest();
    ~NavTest() override;

    void Step(int frames = 1);
    // Steps until `done` holds; the number of frames it took, or -1 after `maxFrames`.
    int StepUntil(const std::function<bool()>& done, int maxFrames);

    // "Level" with a NavMeshSurface and a "Ground" plane child of `size` (x, z) centred at `center`.
    NavMeshSurface* MakeLevel(glm::vec2 size = {20, 20}, glm::vec3 center = glm::vec3(0.0f));
    // A plane under the level (a second walkable piece).
    GameObject* AddGround(glm::vec2 size, glm::vec3 center);
    // A box under the level that is drawn (MeshFilter) and carved out of the mesh.
    GameObject* AddWall(glm::vec3 center, glm::vec3 size, float yawDegrees = 0.0f);
    NavMeshAgent* MakeAgent(glm::vec3 position, const char* name = "agent");

    Engine engine_;
    NavSystem* nav_ = nullptr;
    GameObject* level_ = nullptr;
};

inline float DistanceXZ(glm::vec3 a, glm::vec3 b) { return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z)); }

}  // namespace engine::test
