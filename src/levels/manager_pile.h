#pragma once
// The gold piles of a bonus level: how many plates each holds, their size and where it stands.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"

namespace Brasswick {

struct PileData {
    int numberOfLevel = 1;  // plates in the pile
    float xScale = 1, yScale = 0.2f, zScale = 1;  // one plate; yScale is also half the spacing
    engine::Handle<engine::GameObject> pileTransform;

    template <class F>
    void Fields(F& f) {
        f("numberOfLevel", numberOfLevel);
        f("xScale", xScale);
        f("yScale", yScale);
        f("zScale", zScale);
        f("pileTransform", pileTransform);
    }
};

class ManagerPile : public engine::Component {
public:
    std::vector<PileData> listPileData;
    // Health of one plate at player level 1, for the piles this level builds.
    float plateBaseHp = 10;
    int totalPlateNumber = 0;
    int currentPlateNumber = 0;

    template <class F>
    void Fields(F& f) {
        f("listPileData", listPileData);
        f("plateBaseHp", plateBaseHp);
    }
    unsigned frameHooks() const override { return 0; }

    int TotalPlates() const;
};

}  // namespace Brasswick
