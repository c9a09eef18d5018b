/*
 * Dresses one stop of the level strip from the player's level and the stop's id: node picture, tag
 * picture and number.
 */
#include "home/map_progress_node.h"

#include <cstdint>

namespace Brasswick {
namespace {
void ShowSprite(engine::Image* image, const std::vector<std::string>& sprites, int index) {
    if (!image) return;
    // The -1 from TagFor ends up here and hides the tag.
    if (index < 0 || index >= static_cast<int>(sprites.size())) {
        image->gameObject()->SetActive(false);
        return;
    }
    image->gameObject()->SetActive(true);
    image->SetSprite(sprites[static_cast<size_t>(index)]);
}
}  // namespace

int MapProgressNode::StateFor(int currentLevel, int id) {
    // Level 23 gives c = 3: stops 1 and 2 are passed, 3 is current, 4 to 9 are ahead. Level 20
    // gives 0, so stops 1 to 9 are all ahead.
    const int c = currentLevel % 10;
    if (id == c) return kCurrent;
    return c < id ? kAhead : kPassed;
}

int MapProgressNode::TagFor(int id) {
    switch (id) {
        case 4: return 0;
        case 5: return 1;
        case 7: return 3;
        default: return -1;
    }
}

void MapProgressNode::Init(int currentLevel, int id) {
    nodeId = id;
    ShowSprite(imgNode.Get(), arrNodeSprites, StateFor(currentLevel, id));
    ShowSprite(imgTag.Get(), arrTagSprites, TagFor(id));
    if (engine::Label* l = txtNumber.Get()) {
        // The stop's own level: the strip shows the current run of ten.
        const std::int64_t first = std::int64_t{currentLevel} - currentLevel % 10;  // 64 bits: no wrap at INT_MAX
        // At level 23, first is 20, so stop 3 reads 23.
        l->SetText(std::to_string(first + id));
    }
}

}  // namespace Brasswick
