#pragma once
// A label with a drop shadow: the authored label is the dark shadow, and a white copy of it (a
// child, so drawn over it) sits a little up and to the left. The copy is a plain label made
// here, not a clone of this object, so it never carries a ShadowText that would copy itself again.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/label.h"

namespace Brasswick {

class ShadowText : public engine::Component {
public:
    engine::Handle<engine::Label> shadow;  // the authored label; the one on this object when unset
    engine::Handle<engine::Label> txt;     // the white copy, made when unset
    float Dx = 0;                          // offset divisors: x = fontSize / Dx, y = fontSize / Dy
    float Dy = 15;

    template <class F>
    void Fields(F& f) {
        f("shadow", shadow);
        f("txt", txt);
        f("Dy", Dy);
    }

    // The shadow's text; setting writes both labels.
    std::string Text();
    void SetText(const std::string& text);

    // Finds or makes the copy and places it; run on creation and before every text access.
    void Init();

    void Awake() override { Init(); }
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
