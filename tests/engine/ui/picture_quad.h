#pragma once
// A custom graphic for tests: its rectangle as one quad over a part of a picture, or (broken) lists
// that do not fit together, to see them refused.
#include <memory>

#include "engine/ui/custom_graphic.h"

namespace ui_test {

class PictureQuad : public engine::CustomGraphic {
public:
    std::shared_ptr<const engine::Sprite> picture;
    glm::vec4 uvRect{0, 0, 1, 1};
    engine::UiColor vertexColor;
    bool broken = false;
    bool accepted = false;  // what the writer said last time

    void PopulateMesh(engine::UiMeshWriter& out, const engine::UiRect& r) override {
        out.SetPicture(picture, uvRect);
        const glm::vec2 p[4] = {r.min, {r.max.x, r.min.y}, r.max, {r.min.x, r.max.y}};
        const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const uint32_t quad[6] = {0, 1, 2, 0, 2, 3}, outOfRange[6] = {0, 1, 2, 0, 2, 4};
        accepted = out.AddTriangles(p, std::span(uv, broken ? 3 : 4), broken ? outOfRange : quad, vertexColor);
    }
};

}  // namespace ui_test
