#pragma once
// 100 m x 100 m of walkable ground with a scatter of crates, as a fight level might have; shared by
// the navigation and fight-frame benchmarks so that both measure the same ground.
#include "engine/core/game_object.h"
#include "engine/geometry/mesh_filter.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"

namespace bench {

inline engine::NavMeshSurface* MakeCrateField() {
    using namespace engine;
    GameObject* level = GameObject::Create("Level");
    auto* surface = level->AddComponent<NavMeshSurface>();
    surface->useBaked = false;
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetParent(&level->transform());
    auto* filter = ground->AddComponent<MeshFilter>();
    filter->primitive = "plane";
    filter->size = {100, 0, 100};
    for (int i = 0; i < 16; ++i) {
        GameObject* crate = GameObject::Create("Crate");
        crate->transform().SetParent(&level->transform());
        crate->transform().SetPosition({-42.0f + 28.0f * static_cast<float>(i % 4), 1, -42.0f + 28.0f * static_cast<float>(i / 4)});
        crate->AddComponent<NavMeshObstacle>()->size = {3, 2, 3};
    }
    return surface;
}

}  // namespace bench
