#pragma once
// Walks a canvas's tree in drawing order, resolving every rectangle on the way down and carrying
// what canvas groups and masks say.
#include <functional>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {
class Canvas;
class GameObject;
}

namespace engine::ui_detail {

struct MaskEntry {
    glm::mat3 toLocal;  // canvas space to the mask's space
    UiRect rect;
    UiRect canvasBounds;
};

struct WalkState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    std::vector<MaskEntry> masks;
};

// Called for every active object below the canvas (the canvas object first); return false to
// skip that object's children.
using WalkVisitor = std::function<bool(GameObject&, const ResolvedRect&, const WalkState&)>;
void WalkCanvas(Canvas& canvas, const WalkVisitor& visit);

bool InsideMasks(const std::vector<MaskEntry>& masks, glm::vec2 canvasPoint);

}  // namespace engine::ui_detail
