#pragma once
// The sun: shines along its transform's forward. The first enabled light lights the world.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {

class DirectionalLight : public Component {
public:
    Color color{1.0f, 0.97f, 0.92f, 1.0f};
    float intensity = 1.0f;
    Color ambient{0.42f, 0.45f, 0.52f, 1.0f};

    template <class F>
    void Fields(F& f) {
        f("color", color);
        f("intensity", intensity);
        f("ambient", ambient);
    }
    unsigned frameHooks() const override { return 0; }
    void OnEnable() override;
    void OnDisable() override;
    ~DirectionalLight() override;

    glm::vec3 direction() const;  // unit, the way the light travels
    static DirectionalLight* main();
};

}  // namespace engine
