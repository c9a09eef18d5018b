#pragma once
// A sprite (or a plain colour) in a rectangle: stretched, nine-sliced or partly filled.
#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_material.h"

namespace engine {

enum class ImageType : uint8_t { Simple, Sliced, Filled };
enum class FillMethod : uint8_t { Horizontal, Vertical, Radial360 };
template <>
struct UiEnumNames<ImageType> {
    static constexpr std::array names{"Simple", "Sliced", "Filled"};
};
template <>
struct UiEnumNames<FillMethod> {
    static constexpr std::array names{"Horizontal", "Vertical", "Radial360"};
};

class Image : public Graphic {
public:
    std::string sprite;  // resource path; "" draws a plain rectangle of `color`
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;
    // Nine-slice borders in sprite pixels (left, bottom, right, top); zero uses the sprite's own.
    glm::vec4 border{0.0f};
    // Sprite pixels per canvas unit for the borders of a sliced image (2 halves the corners).
    float pixelsPerUnit = 1.0f;
    std::string material;  // resource path of a material, "" for none

    template <class F>
    void Fields(F& f) {
        f("sprite", sprite);
        f("color", color);
        f("raycastTarget", raycastTarget);
        f("imageType", type);
        f("fillMethod", fillMethod);
        f("fillOrigin", fillOrigin);
        f("fillAmount", fillAmount);
        f("fillClockwise", fillClockwise);
        f("preserveAspect", preserveAspect);
        f("border", border);
        f("pixelsPerUnit", pixelsPerUnit);
        f("material", material);
    }

    // The loaded sprite of `sprite` (reloaded when the path changes); null for none.
    std::shared_ptr<const Sprite> spriteData();
    void SetSprite(std::string path) { sprite = std::move(path); }
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    // The material in use: set directly, or loaded from `material`. Null draws plainly.
    std::shared_ptr<const UiMaterial> materialInstance();
    void SetMaterial(std::shared_ptr<const UiMaterial> m);

    void BuildMesh(ui_detail::MeshBuilder& out, const ui_detail::ResolvedRect& where, float alpha) override;

private:
    std::string loadedPath_;
    std::shared_ptr<const Sprite> sprite_;
    std::string loadedMaterialPath_;
    std::shared_ptr<const UiMaterial> material_;
};

}  // namespace engine
