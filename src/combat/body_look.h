#pragma once
// The renderers that make a unit's body (objects named "..._Body" below its visual root). Each
// keeps its own material instance, so tinting one unit never tints another, and a tint always
// lands on the material that is drawn, also after the body material was swapped.
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/color.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
class GameObject;
}

namespace Brasswick {

class BodyLook {
public:
    // Collects the body renderers below `visualRoot` (again, replacing any earlier list).
    void Collect(engine::GameObject* visualRoot);
    // Every body renderer draws `materialPath` (a fresh instance each). False when it is missing.
    bool SetMaterial(std::string_view materialPath);
    void Tint(engine::Color color);

    bool empty() const { return renderers_.empty(); }
    const std::vector<engine::Handle<engine::MeshRenderer>>& renderers() const { return renderers_; }
    // The colour the first body renderer draws with (white when there is none).
    engine::Color drawnColor() const;

private:
    std::vector<engine::Handle<engine::MeshRenderer>> renderers_;
};

}  // namespace Brasswick
