#pragma once
// The demo scene's stage for the raid popups: opens one of them on start ("skill", "wave",
// "victory", "defeat" or "chest"), and on the chest turns card `turnCard` for free.
#include <string>

#include "engine/core/component.h"

namespace Brasswick {

class RaidPopupsDemo : public engine::Component {
public:
    std::string show = "skill";
    int turnCard = -1;

    template <class F>
    void Fields(F& f) {
        f("show", show);
        f("turnCard", turnCard);
    }

    void Start() override;
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
