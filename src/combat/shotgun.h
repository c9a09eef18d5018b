#pragma once
// A spread of pellets: markers laid out in front of the muzzle at Init, one pellet towards each.
#include <vector>

#include "combat/straight_weapon.h"

namespace Brasswick {

class Shotgun : public StraightWeapon {
public:
    static constexpr int kDefaultPellets = 5;

    int numberOfProjectile = kDefaultPellets;
    float spreadAmount = 0.5f;  // radians
    std::vector<engine::Handle<engine::GameObject>> listSpread;
    std::vector<engine::Handle<engine::GameObject>> listSpreadData;
    float distanceForward = 0.2f;

    template <class F>
    void Fields(F& f) {
        StraightWeapon::Fields(f);
        f("numberOfProjectile", numberOfProjectile);
        f("spreadAmount", spreadAmount);
        f("listSpread", listSpread);
        f("distanceForward", distanceForward);
    }

    // Refuses pellet counts the layout cannot divide by (2) or that fire nothing.
    void Awake() override;
    void Init(StateMachine* sm, int layer, WeaponType type, bool canAffectRange) override;
    // Lateral offset of marker i of n: 2·tan(spread/2)·0.1·|i − n/2| / (n − 2), signed.
    static float MarkerOffset(int i, int n, float spreadAmount);
    static bool IsValidPelletCount(int n) { return n >= 1 && n != 2; }

protected:
    void Fire(glm::vec3 to) override;

private:
    void LayOutSpread();
    engine::GameObject* TakeMarker(engine::Transform* parent);
};

}  // namespace Brasswick
