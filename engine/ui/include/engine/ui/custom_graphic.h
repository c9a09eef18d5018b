#pragma once
// A graphic that draws its own triangles: a subclass sets pictures and adds triangles in its
// rectangle's space whenever the canvas is drawn. Vertex colours are multiplied by the graphic's
// `color` and tint, and alpha by the canvas groups above it.
#include "engine/ui/graphic.h"
#include "engine/ui/mesh_writer.h"

namespace engine {

class CustomGraphic : public Graphic {
public:
    CustomGraphic() { raycastTarget = false; }
    // `rect` is the graphic's rectangle in its own space. Runs every frame the canvas is drawn,
    // so it should not allocate once warm.
    virtual void PopulateMesh(UiMeshWriter& out, const UiRect& rect) = 0;

    void BuildMesh(ui_detail::MeshBuilder& out, const ui_detail::ResolvedRect& where, float alpha) final;

private:
    bool reportedBadMesh_ = false;
};

}  // namespace engine
