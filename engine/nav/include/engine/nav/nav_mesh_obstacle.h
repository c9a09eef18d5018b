#pragma once
// A box or cylinder that the navigation mesh leaves out when it is built (carving).
#include <string>

#include "engine/core/component.h"
#include "engine/nav/nav_mesh_sources.h"

namespace engine {

class NavMeshObstacle : public Component {
public:
    std::string shape = "box";  // "box" or "cylinder"
    glm::vec3 center{0.0f};     // in the object's frame
    glm::vec3 size{1.0f};       // box: full extents; cylinder: x is the diameter, y the height
    bool carve = true;          // left out of the mesh at build; non-carving obstacles are ignored

    template <class F>
    void Fields(F& f) {
        f("shape", shape);
        f("center", center);
        f("size", size);
        f("carve", carve);
    }
    unsigned frameHooks() const override { return 0; }

    // The shape in world space, as the mesh build reads it.
    NavObstacleShape WorldShape() const;
};

}  // namespace engine
