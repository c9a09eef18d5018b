#pragma once
// The local height of an interface object: its anchored position when it has a RectTransform
// (layouts place those), else its transform's local position.
namespace engine {
class GameObject;
}

namespace Brasswick {

float LocalY(const engine::GameObject* object);
void SetLocalY(engine::GameObject* object, float y);

}  // namespace Brasswick
