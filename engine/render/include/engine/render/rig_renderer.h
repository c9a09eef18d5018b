#pragma once
// The body renderer of a rig of rigid parts, what a skinned mesh renderer is to a skinned
// character: one material for all of the rig's body parts, so that swapping it (a skin from the
// shop) or tinting this renderer's own instance (a hit flash, the grey of death) re-dresses the
// whole body at once. Body parts are the MeshRenderers below the object whose object names end in
// `partSuffix`, or, when `parts` is not empty, the objects of those names (searched at any depth).
// Other parts (face, boots, kit) keep their own look. Disabling the rig renderer hides its parts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/render/material.h"

namespace engine {

class MeshRenderer;

class RigRenderer : public Component {
public:
    std::string materialPath;             // empty: the parts keep their authored look until set
    std::optional<Color> colorOverride;   // tints this rig's own instance
    std::string partSuffix = "_Body";
    std::vector<std::string> parts;

    template <class F>
    void Fields(F& f) {
        f("material", materialPath);
        f("color", colorOverride);
        f("partSuffix", partSuffix);
        f("parts", parts);
    }
    unsigned frameHooks() const override { return 0; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The material as shared with other rigs (null when none is set).
    std::shared_ptr<const Material> sharedMaterial() const { return shared_; }
    // This rig's own copy, made on first call from the shared material (or from the look of the
    // first body part) and given to every body part; changing it changes no other rig.
    Material& material();
    bool hasOwnMaterial() const { return own_ != nullptr; }
    // Swaps every body part to `material`; drops this rig's own copy.
    void SetSharedMaterial(std::shared_ptr<const Material> material);
    // Loads "Material/..." and swaps to it; on a missing document the rig keeps what it wears.
    bool SetMaterial(const std::string& path);

    Color color() const;
    void SetColor(Color c) { material().baseColor = c; }

    // Finds the body parts again (after parts were added or rebuilt below the object).
    void Rebind();

    // Hangs this renderer's parts on another skeleton: each part moves, keeping its local pose,
    // under the first transform at or below `root` named like the bone it hangs from now (an
    // extra rank mesh joining a soldier's rig). Parts whose bone has no namesake stay where they
    // are. Returns how many parts moved.
    int AttachToSkeleton(Transform& root);
    GameObject* rootBone() const { return rootBone_.Get(); }
    const std::vector<Handle<MeshRenderer>>& bodyParts() const { return parts_; }

private:
    void ApplyToParts();
    bool IsBodyPart(const std::string& objectName) const;
    std::shared_ptr<const Material> shared_;
    std::shared_ptr<Material> own_;
    std::vector<Handle<MeshRenderer>> parts_;
    std::vector<Handle<MeshRenderer>> hidden_;  // parts this renderer switched off
    Handle<GameObject> rootBone_;
    std::vector<Handle<MeshRenderer>> attached_;  // parts now hanging on another skeleton
    bool bound_ = false;
};

}  // namespace engine
