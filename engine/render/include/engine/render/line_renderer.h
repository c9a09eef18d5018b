#pragma once
// A flat ribbon through a list of points, turned towards the camera: aim lines, tracers, paths.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {

class LineRenderer : public Component {
public:
    std::vector<glm::vec3> points;
    float width = 0.1f;
    Color color{1, 1, 1, 1};
    bool loop = false;        // joins the last point back to the first
    bool worldSpace = true;   // false: points are in the object's local space

    template <class F>
    void Fields(F& f) {
        f("points", points);
        f("width", width);
        f("color", color);
        f("loop", loop);
        f("worldSpace", worldSpace);
    }
    unsigned frameHooks() const override { return 0; }
    void OnEnable() override;
    void OnDisable() override;
    ~LineRenderer() override;

    void SetPositions(std::vector<glm::vec3> p) { points = std::move(p); }
    int positionCount() const { return static_cast<int>(points.size()); }
    // Grows with copies of the last point (or the origin), so a line being drawn out never jumps.
    void SetPositionCount(int count);
    // Out-of-range indices are ignored (and logged once), as a line is only decoration.
    void SetPosition(int index, glm::vec3 p);
    glm::vec3 GetPosition(int index) const;
    int segmentCount() const;
    glm::vec3 WorldPoint(size_t i) const;

    static const std::vector<LineRenderer*>& all();
};

}  // namespace engine
