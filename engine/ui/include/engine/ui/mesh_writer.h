#pragma once
// Where a custom graphic puts its triangles. The drawing pass gives one that feeds the canvas's
// mesh; UiMeshCapture (mesh_capture.h) keeps them for tests and tools.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <span>

#include "engine/ui/sprite.h"
#include "engine/ui/ui_types.h"

namespace engine {

class UiMeshWriter {
public:
    virtual ~UiMeshWriter() = default;
    // The picture the next triangles sample (null: plain colour), and the part of it their uvs
    // span: u0, v0, u1, v1 in 0..1 of the picture, v from its bottom edge.
    virtual void SetPicture(std::shared_ptr<const Sprite> picture, glm::vec4 uvRect = {0, 0, 1, 1}) = 0;
    // Triangles in the graphic's own space (its rectangle's, the pivot at the origin, y up):
    // every three `indices` name three `positions`; `uvs` (one per position, 0..1 with v up) run
    // over the picture's uv rectangle. False, and nothing added, when the lists do not fit together.
    virtual bool AddTriangles(std::span<const glm::vec2> positions, std::span<const glm::vec2> uvs,
                              std::span<const uint32_t> indices, UiColor color) = 0;

protected:
    static bool Fits(size_t positions, size_t uvs, std::span<const uint32_t> indices) {
        if (uvs != positions || indices.size() % 3 != 0) return false;
        for (uint32_t i : indices)
            if (i >= positions) return false;
        return true;
    }
};

}  // namespace engine
