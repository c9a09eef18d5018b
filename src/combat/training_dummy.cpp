#include "combat/training_dummy.h"

#include "engine/core/transform.h"

namespace Brasswick {

void TrainingDummy::Hit(float damage, StateMachine*, bool isCrit) {
    takenDamage += damage;
    ++hitCount;
    TextDamage* text = Ez::GetClone(listText, 0, false);
    if (!text) return;
    // Spread a little so numbers of one volley do not sit on each other.
    const float dx = static_cast<float>(hitCount % 5 - 2) * 0.25f;
    text->transform().SetPosition(transform().position() + glm::vec3(dx, numberHeight, 0));
    text->spawnPos = nullptr;
    text->Init(damage, isCrit);
}

}  // namespace Brasswick
