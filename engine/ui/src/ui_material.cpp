/*
 * Hands out two built-in materials by path, null for any other path, and works out how strongly a
 * material greys its picture.
 */
#include "engine/ui/ui_material.h"

namespace engine {

std::shared_ptr<const UiMaterial> UiMaterial::Load(std::string_view path) {
    // Function statics are built once, on the first call, so all callers share the same constant
    // objects.
    static const auto plain = std::make_shared<const UiMaterial>("Materials/Default");
    static const auto grey = [] {
        auto m = std::make_shared<UiMaterial>("Materials/GreyScaleEffect");
        m->SetFloat("flyColor", 1.0f);
        return std::shared_ptr<const UiMaterial>(m);
    }();
    if (path == plain->path()) return plain;
    if (path == grey->path()) return grey;
    return nullptr;
}

float UiMaterial::GetFloat(std::string_view name, float fallback) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? fallback : it->second;
}

float UiMaterial::greyAmount() const {
    if (path_ != "Materials/GreyScaleEffect") return 0.0f;
    const float v = GetFloat("flyColor", 1.0f);
    // Clamped to 0..1, the range the shader's mix expects.
    return v < 0 ? 0 : v > 1 ? 1 : v;
}

}  // namespace engine
