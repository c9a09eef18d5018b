#pragma once
// A bonus level: gold piles to shoot down before the timer runs out. It has no enemies and always
// ends as a win, paid by the share of plates knocked off. The end comes once: on the last pile or
// on the time limit, whichever is first; the other is ignored.
#include "core/my_event.h"
#include "levels/map_data.h"

namespace Brasswick {

class MapBonus : public MapData {
public:
    int pileNumber = 0;  // piles still standing

    void Awake() override;
    void OnDestroy() override;

    void OnGameStart(const EventPayload& payload);
    void OnPileSpawnDone(const EventPayload& payload);
    void OnPileDestroyed(const EventPayload& payload);
    void OnBonusOver(const EventPayload& payload);

    bool isOver() const { return isOver_; }

private:

    bool isOver_ = false;
    bool started_ = false;
};

}  // namespace Brasswick
