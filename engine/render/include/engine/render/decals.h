#pragma once
// Things drawn flat on the ground under an object: a soft blob shadow, and sprite markers (range
// rings, target spots, spread marks) whose size can change.
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {

class BlobShadow : public Component {
public:
    float radius = 0.5f;
    float opacity = 0.35f;
    float lift = 0.02f;  // above the object's origin, which stands on the ground
    // When set, the shadow stays on the ground at this world height while the object leaps (a
    // boss's jump, a thrown grenade), shrinking and fading with the height above it.
    std::optional<float> groundHeight;

    template <class F>
    void Fields(F& f) {
        f("radius", radius);
        f("opacity", opacity);
        f("lift", lift);
        f("groundHeight", groundHeight);
    }
    unsigned frameHooks() const override { return 0; }
    void OnEnable() override;
    void OnDisable() override;
    ~BlobShadow() override;
};

class GroundMarker : public Component {
public:
    std::string sprite;  // resource path of an image; empty draws a ring
    float width = 1.0f;  // world units
    float length = 1.0f;
    Color color{1, 1, 1, 0.8f};
    float lift = 0.03f;

    template <class F>
    void Fields(F& f) {
        f("sprite", sprite);
        f("width", width);
        f("length", length);
        f("color", color);
        f("lift", lift);
    }
    unsigned frameHooks() const override { return 0; }
    void OnEnable() override;
    void OnDisable() override;
    ~GroundMarker() override;

    void SetSize(float size) { width = length = size; }
    void SetSize(float w, float l) {
        width = w;
        length = l;
    }
};

}  // namespace engine
