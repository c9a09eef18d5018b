#pragma once
// The floating damage number over a hit unit: "-N", rising, gone after its life time.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle_json.h"
#include "engine/render/color.h"
#include "engine/render/text_label.h"

namespace Brasswick {

class TextDamage : public engine::Component {
public:
    engine::Handle<engine::TextLabel> text;
    float flySpeed = 1.5f;
    float lifeTime = 0.8f;
    engine::Handle<engine::GameObject> spawnPos;
    bool startMoving = false;
    engine::Color normalColor{1, 1, 1, 1};
    engine::Color critColor{1, 0, 0, 1};

    template <class F>
    void Fields(F& f) {
        f("text", text);
        f("flySpeed", flySpeed);
        f("lifeTime", lifeTime);
        f("spawnPos", spawnPos);
        f("normalColor", normalColor);
        f("critColor", critColor);
    }
    unsigned frameHooks() const override { return kUpdate; }

    // Nearest integer, halves to the even neighbour (12.5 → 12, 13.5 → 14).
    static long long RoundHalfEven(float value);
    // "-" and the rounded value.
    static void Format(float value, std::string& out);

    void Init(float value, bool isCrit);
    void Update() override;
    void DestroyText();

private:
    float timeLeft_ = 0.0f;
};

}  // namespace Brasswick
