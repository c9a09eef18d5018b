/*
 * Keeps the running engine's enabled directional lights in the order they were enabled, and main()
 * returns the first that is alive and active, or null. A light disabled and enabled again goes to
 * the back of the list, so another may take over as main.
 */
#include "engine/render/directional_light.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {
// The running engine's enabled DirectionalLights.
struct DirectionalLightList {
    std::vector<DirectionalLight*> list;
};
std::vector<DirectionalLight*>& lights() { return EngineLocal<DirectionalLightList>().list; }
}  // namespace

void DirectionalLight::OnEnable() {
    if (std::find(lights().begin(), lights().end(), this) == lights().end()) lights().push_back(this);
}
void DirectionalLight::OnDisable() { std::erase(lights(), this); }
DirectionalLight::~DirectionalLight() { std::erase(lights(), this); }

glm::vec3 DirectionalLight::direction() const { return glm::normalize(transform().forward()); }

DirectionalLight* DirectionalLight::main() {
    for (DirectionalLight* l : lights())
        if (l->alive() && l->isActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine
