#pragma once
// Points of an interface canvas: where an object's pivot shows, and moving it to another point
// whatever its anchors (the flying rewards and the tutorial's hand and lifted controls use these).
#include <glm/vec2.hpp>

#include "engine/core/game_object.h"

namespace Brasswick {

// Where an interface object's pivot is on its canvas (its transform's position outside one).
glm::vec2 CanvasPointOf(const engine::GameObject& object);
// The middle of an interface object's rectangle on its canvas, whatever its pivot (where a finger
// points); its transform's position outside one.
glm::vec2 CanvasCenterOf(const engine::GameObject& object);
// Moves an interface object so that its pivot lands on `canvasPoint` of its canvas.
void MoveToCanvasPoint(engine::GameObject& object, glm::vec2 canvasPoint);

}  // namespace Brasswick
