#pragma once
// The home screen's level strip: nine stops of the current run of ten levels and a treasure at
// its end.
#include <string>
#include <vector>

#include "core/ez.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "home/map_progress_node.h"

namespace Brasswick {

class MapProgress : public engine::Component {
public:
    static constexpr int kNodeCount = 9;
    // Every eighth level the treasure is the big one.
    static constexpr int kTreasureEvery = 8;

    std::vector<std::string> arrTreasureSprites;  // [0] on a treasure level, [1] otherwise
    Pool<MapProgressNode> listNode;                // the first entry is the authored stop
    engine::Handle<engine::Image> imgTreasure;
    engine::Handle<engine::RectTransform> rectTransform;  // the row the stops sit in
    std::vector<engine::Handle<MapProgressNode>> listNodeObj;  // the stops shown, in order

    template <class F>
    void Fields(F& f) {
        f("arrTreasureSprites", arrTreasureSprites);
        f("listNode", listNode);
        f("imgTreasure", imgTreasure);
        f("rectTransform", rectTransform);
    }

    void Init(int userLevel);
    unsigned frameHooks() const override { return 0; }
};

}  // namespace Brasswick
