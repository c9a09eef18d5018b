#pragma once
// Text in the world that turns to face the camera: damage numbers, names over units. Drawn in the
// bundled bold sans with a dark shadow so it reads on bright ground.
#include <string>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {

class TextLabel : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    float size = 0.5f;  // height of a capital letter, world units
    bool shadow = true;
    Color shadowColor{0.05f, 0.05f, 0.1f, 0.85f};

    template <class F>
    void Fields(F& f) {
        f("text", text);
        f("color", color);
        f("size", size);
        f("shadow", shadow);
        f("shadowColor", shadowColor);
    }
    unsigned frameHooks() const override { return 0; }
    void OnEnable() override;
    void OnDisable() override;
    ~TextLabel() override;

    void SetText(std::string t) { text = std::move(t); }
    static const std::vector<TextLabel*>& all();
};

}  // namespace engine
