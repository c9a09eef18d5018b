#pragma once
// A bonus level: gold piles to shoot down before the timer runs out.
#include "levels/map_data.h"

namespace Brasswick {

class MapBonus : public MapData {
public:
    int pileNumber = 0;  // piles still standing
};

}  // namespace Brasswick
