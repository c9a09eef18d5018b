/*
 * Turns a stop's state into a picture index and a label, the finish taking precedence over reached
 * or waiting.
 */
#include "home/raid_progress_node.h"

namespace Brasswick {

int RaidProgressNode::SpriteFor(bool active, bool hasText) {
    if (!hasText) return kFinish;
    return active ? kActive : kWaiting;
}

void RaidProgressNode::Init(int nodeIndex, bool active, bool hasText) {
    index = nodeIndex;
    isActive = active;
    const int sprite = SpriteFor(active, hasText);
    // With too short a picture list the index becomes -1 and the image keeps its sprite.
    shown_ = sprite < static_cast<int>(arrNodeSprite.size()) ? sprite : -1;
    if (engine::Image* image = imgNode.Get(); image && shown_ >= 0)
        image->SetSprite(arrNodeSprite[static_cast<size_t>(shown_)]);
    if (engine::Label* text = txtNode.Get())
        text->SetText(hasText ? std::to_string(nodeIndex + 1) : std::string());
}

}  // namespace Brasswick
