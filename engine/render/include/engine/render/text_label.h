#pragma once
// Text in the world: damage numbers, counts over units. Drawn in the bundled bold sans with a dark
// shadow so it reads on bright ground, centred on the object, one line per "\n". By default it
// turns to face the camera; with faceCamera off it lies in the object's own X/Y plane, for labels
// that turn themselves (a number that eases round to the camera).
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/color.h"

namespace engine {

class TextLabel : public Component {
public:
    std::string text;  // UTF-8
    Color color{1, 1, 1, 1};
    float size = 0.5f;  // height of a capital letter, world units
    bool shadow = true;
    Color shadowColor{0.05f, 0.05f, 0.1f, 0.85f};
    bool faceCamera = true;
    std::string font = "Fonts/DejaVuSans-Bold";

    template <class F>
    void Fields(F& f) {
        f("text", text);
        f("color", color);
        f("size", size);
        f("shadow", shadow);
        f("shadowColor", shadowColor);
        f("faceCamera", faceCamera);
        f("font", font);
    }
    unsigned frameHooks() const override { return 0; }
    void OnEnable() override;
    void OnDisable() override;
    ~TextLabel() override;

    void SetText(std::string t) { text = std::move(t); }
    static const std::vector<TextLabel*>& all();
};

}  // namespace engine
