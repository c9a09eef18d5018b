/*
 * Runs an engine with navigation frame by frame and puts small levels together from game objects.
 * MakeLevel has to come before AddGround and AddWall, because both attach to level_, which is null
 * until then. The helpers only describe the level; none of them asks for a mesh build itself.
 */
#include "nav_test_level.h"

#include "engine/core/resources.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/register.h"

namespace engine::test {

NavTest::NavTest() {
    RegisterGeometryComponents();
    RegisterNavComponents();
    // The roots outlive a fixture, so setting them here undoes what an earlier test chose.
    Resources::SetRoots({BRASSWICK_TEST_CONTENT_DIR});
    nav_ = InstallNav(engine_);
}

NavTest::~NavTest() { engine_.Shutdown(); }

void NavTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_.Frame(kFrame);
}

int NavTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        // Checked before each step and once more after the last, so a condition that already holds
        // returns 0, and callers can use `done` to record every frame.
        if (done()) return i;
        Step();
    }
    return done() ? maxFrames : -1;
}

NavMeshSurface* NavTest::MakeLevel(glm::vec2 size, glm::vec3 center) {
    level_ = GameObject::Create("Level");
    auto* surface = level_->AddComponent<NavMeshSurface>();
    surface->useBaked = false;
    AddGround(size, center);
    return surface;
}

GameObject* NavTest::AddGround(glm::vec2 size, glm::vec3 center) {
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetParent(&level_->transform());
    ground->transform().SetPosition(center);
    auto* filter = ground->AddComponent<MeshFilter>();
    filter->primitive = "plane";
    filter->size = {size.x, 0.0f, size.y};
    return ground;
}

GameObject* NavTest::AddWall(glm::vec3 center, glm::vec3 size, float yawDegrees) {
    GameObject* wall = GameObject::Create("Wall");
    wall->transform().SetParent(&level_->transform());
    wall->transform().SetPosition(center);
    wall->transform().SetEulerAngles({0, yawDegrees, 0});
    auto* filter = wall->AddComponent<MeshFilter>();
    filter->primitive = "box";
    filter->size = size;
    auto* obstacle = wall->AddComponent<NavMeshObstacle>();
    obstacle->size = size;
    return wall;
}

NavMeshAgent* NavTest::MakeAgent(glm::vec3 position, const char* name) {
    GameObject* g = GameObject::Create(name);
    // Placed before the agent component is added, so the agent never exists at the origin.
    g->transform().SetPosition(position);
    return g->AddComponent<NavMeshAgent>();
}

}  // namespace engine::test
