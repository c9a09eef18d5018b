#pragma once
// Nine-slice borders of the pictures in content, from the index the sprite tool writes beside them
// (Sprites/index: {"sprites": [{"path", "width", "height", "border": [left, bottom, right, top]}]}).
#include <glm/vec4.hpp>
#include <string_view>

namespace engine::ui_detail {
// The border of a picture loaded from content at `width` x `height` pixels; zero when the index
// gives none. The index is read once. A missing or unreadable index, or an entry that does not fit
// its picture, logs one line and gives no border (the picture still draws, only stretched whole).
glm::vec4 IndexedBorder(std::string_view path, int width, int height);
// Forgets the index, so the next picture reads it again (after content roots change).
void ClearSpriteIndex();
}  // namespace engine::ui_detail
