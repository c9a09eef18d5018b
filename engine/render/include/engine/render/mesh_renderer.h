#pragma once
// Draws the MeshFilter of its object with a material. "material" is a resource path
// ("Material/Crate"); "color" overrides its base colour for this renderer alone.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"

namespace engine {

class MeshFilter;

class MeshRenderer : public Component {
public:
    std::string materialPath;
    std::optional<Color> colorOverride;

    template <class F>
    void Fields(F& f) {
        f("material", materialPath);
        f("color", colorOverride);
    }
    unsigned frameHooks() const override { return 0; }
    void OnEnable() override;
    void OnDisable() override;
    ~MeshRenderer() override;

    // The material as shared with other renderers (loaded from materialPath on first use).
    std::shared_ptr<const Material> sharedMaterial() const;
    // This renderer's own copy, made on first call; changing it changes no other renderer.
    Material& material();
    bool hasOwnMaterial() const { return own_ != nullptr; }
    // Swaps to another material; drops this renderer's own copy.
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    void SetMaterial(std::string path);

    Color color() const;
    void SetColor(Color c) { material().baseColor = c; }

    // What drawing uses this frame.
    const Material* effectiveMaterial() const;
    MeshFilter* meshFilter() const;

    static const std::vector<MeshRenderer*>& all();

private:
    mutable std::shared_ptr<const Material> shared_;
    mutable bool sharedLoaded_ = false;
    std::unique_ptr<Material> own_;
    mutable Handle<MeshFilter> filter_;  // found once; looked up again only when gone
};

}  // namespace engine
