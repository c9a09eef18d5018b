#pragma once
// Where the groups of waiting allies stand along the path.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

class ManagerAllyMob : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> listAllyMobData;

    template <class F>
    void Fields(F& f) {
        f("listAllyMobData", listAllyMobData);
    }
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
