#pragma once
// The gold piles of a bonus level: how many plates each holds, their size and where it stands.
// Init builds them from the pool and counts the plates; each plate knocked off lowers the count.
#include <vector>

#include "core/ez.h"
#include "core/my_event.h"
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

class Pile;

class ManagerPile : public engine::Component {
public:
    Pool<Pile> listPile;  // one pile template
    std::vector<PileData> listPileData;
    // Health of one plate at player level 1, for the piles this level builds; 0 keeps the
    // template's own.
    float plateBaseHp = 10;
    int totalPlateNumber = 0;
    int currentPlateNumber = 0;

    template <class F>
    void Fields(F& f) {
        f("listPile", listPile);
        f("listPileData", listPileData);
        f("plateBaseHp", plateBaseHp);
    }
    unsigned frameHooks() const override { return 0; }

    int TotalPlates() const;

    void Awake() override;
    void OnDestroy() override;
    // Frees the pooled piles, builds one per PileData in order (ID = its index) where its
    // pileTransform stands, raises EVENT_PILE_SPAWN_DONE with their number, then counts the plates.
    void Init();
    void OnGoldPlateDestroyed(const EventPayload& payload);
    // Share of the plates knocked off, in [0, 1]; a level without plates counts as cleared.
    static float DestroyedShare(int total, int standing);
};

}  // namespace Brasswick
