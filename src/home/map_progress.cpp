#include "home/map_progress.h"

namespace Brasswick {

void MapProgress::Init(int userLevel) {
    Ez::Refresh(listNode);
    listNodeObj.clear();
    for (int id = 1; id <= kNodeCount; ++id) {
        MapProgressNode* node = Ez::GetClone(listNode, 0, true);
        if (!node) {
            Ez::LogError("MapProgress: no stop to copy in listNode; the strip is empty");
            break;
        }
        // Pooled stops come back in pool order; the row shows them in id order.
        node->transform().SetAsLastSibling();
        node->Init(userLevel, id);
        listNodeObj.emplace_back(node);
    }
    if (engine::Image* treasure = imgTreasure.Get()) {
        const size_t sprite = userLevel % kTreasureEvery == 0 ? 0 : 1;
        if (sprite < arrTreasureSprites.size()) treasure->SetSprite(arrTreasureSprites[sprite]);
    }
}

}  // namespace Brasswick
