#pragma once
// Something drawn inside a RectTransform: images, labels, and custom graphics that add their own
// triangles (custom_graphic.h). Graphics are what pointers hit.
#include "engine/core/component.h"
#include "engine/ui/ui_types.h"

namespace engine {

namespace ui_detail {
class MeshBuilder;
struct ResolvedRect;
}

class RectTransform;

class Graphic : public Component {
public:
    UiColor color;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // A runtime tint over `color` (buttons use it for their pressed look); not saved.
    void SetTint(UiColor tint) { tint_ = tint; }
    UiColor tint() const { return tint_; }

    // Adds this graphic's triangles in canvas space; `alpha` is the inherited group alpha.
    virtual void BuildMesh(ui_detail::MeshBuilder& out, const ui_detail::ResolvedRect& where, float alpha) = 0;
    unsigned frameHooks() const override { return 0; }

protected:
    UiColor tint_;
};

}  // namespace engine
