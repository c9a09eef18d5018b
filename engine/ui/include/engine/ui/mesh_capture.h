#pragma once
// A mesh writer that keeps what a custom graphic adds, as it added it: to check a graphic's
// triangles without a drawing pass.
#include <string>
#include <vector>

#include "engine/ui/mesh_writer.h"

namespace engine {

struct UiMeshCapture final : UiMeshWriter {
    struct Vertex {
        glm::vec2 position;  // the graphic's own space
        glm::vec2 uv;        // in the picture, 0..1, v up (the uv rectangle applied)
        UiColor color;
        std::string picture;  // the picture's path, "" for plain colour
    };
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    int rejected = 0;  // calls whose lists did not fit together

    void SetPicture(std::shared_ptr<const Sprite> picture, glm::vec4 uvRect = {0, 0, 1, 1}) override;
    bool AddTriangles(std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs, std::span<const uint32_t> indices,
                      UiColor color) override;

private:
    std::shared_ptr<const Sprite> picture_;
    glm::vec4 uvRect_{0, 0, 1, 1};
};

}  // namespace engine
