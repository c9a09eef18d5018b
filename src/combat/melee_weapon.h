#pragma once
// Close combat: a box in front of the holder; the first unit found there takes the blow.
#include <vector>

#include "combat/weapon.h"
#include "engine/physics/collider.h"

namespace Brasswick {

class MeleeWeapon : public Weapon {
public:
    // Enemies swing when their own attack timer fires, so their blows skip the weapon's cadence;
    // squad members call every frame and keep it.
    void Shoot(glm::vec3 to) override;
    // Layers the blow can reach: squad members for an enemy's weapon, enemies and bosses otherwise.
    uint32_t targetMask() const;

protected:
    void Fire(glm::vec3 to) override;

private:
    std::vector<engine::Collider*> found_;
};

}  // namespace Brasswick
