#pragma once
// Lifts an interface control into the tutorial layer (drawn above the shade, so it alone takes
// taps) without moving it on screen, and puts it back where it came from afterwards.
#include <optional>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"

namespace Brasswick {

class TutorialLift {
public:
    // Puts `object` under `layer` as its last child at the same place and size on screen. A control
    // already lifted is put back first.
    void Lift(engine::GameObject& object, engine::GameObject& layer);
    // Back under the old parent at the old sibling index with the old rectangle. A control whose
    // old parent is gone would be left in the tutorial layer; it is destroyed with its screen.
    void PutBack();

    engine::GameObject* lifted() const { return object_.Get(); }
    engine::GameObject* oldParent() const { return oldParent_.Get(); }
    int oldIndex() const { return oldIndex_; }

private:
    struct SavedRect {
        glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    engine::Handle<engine::GameObject> object_, oldParent_;
    int oldIndex_ = -1;
    std::optional<SavedRect> rect_;
};

}  // namespace Brasswick
