/*
 * Fires one pellet towards each marker of a fan laid out in local space. Awake makes the pellet
 * count usable, Init builds the fan, and Fire reads the markers' world positions, so the fan
 * follows the weapon as it moves and turns.
 */
#include "combat/shotgun.h"

#include <cmath>
#include <string>

#include "core/ez.h"
#include "engine/core/transform.h"

namespace Brasswick {

void Shotgun::Awake() {
    if (IsValidPelletCount(numberOfProjectile)) return;
    Ez::LogError("Shotgun '" + gameObject()->name() + "': numberOfProjectile " + std::to_string(numberOfProjectile) +
                 " cannot be laid out (the spread divides by n - 2); using " + std::to_string(kDefaultPellets));
    numberOfProjectile = kDefaultPellets;
}

float Shotgun::MarkerOffset(int i, int n, float spread) {
    // For five pellets and a spread of 0.5 the offsets are about -0.034, -0.017, 0, 0.017 and
    // 0.034. A single pellet gets 0, straight ahead.
    const int h = n / 2;
    const float x = 2.0f * std::tan(spread * 0.5f) * 0.1f * static_cast<float>(std::abs(i - h)) /
                    static_cast<float>(n - 2);
    return i > h ? x : -x;
}

void Shotgun::Init(StateMachine* sm, int layer, WeaponType, bool canAffectRange) {
    // The type passed in is ignored in favour of the weapon's own weaponType.
    Weapon::Init(sm, layer, weaponType, canAffectRange);
    LayOutSpread();
}

engine::GameObject* Shotgun::TakeMarker(engine::Transform* parent) {
    // An inactive marker counts as free, and switching it on claims it.
    for (auto& h : listSpread)
        if (engine::GameObject* g = h.Get(); g && !g->activeSelf()) {
            g->SetActive(true);
            return g;
        }
    engine::GameObject* g = engine::GameObject::Create("SpreadMarker", gameObject()->scene());
    g->transform().SetParent(parent, false);
    listSpread.emplace_back(g);
    return g;
}

void Shotgun::LayOutSpread() {
    engine::Transform* parent = &transform();
    // All markers are released first, so repeated Init calls reuse them instead of creating more.
    for (auto& h : listSpread)
        if (engine::GameObject* g = h.Get()) g->SetActive(false);
    if (!listSpread.empty() && listSpread.front())
        if (engine::Transform* p = listSpread.front()->transform().parent()) parent = p;
    // The fan opens from the muzzle, wherever the model is held.
    if (engine::GameObject* muzzle = gunPos.Get(); muzzle && parent != &transform() &&
                                                   !parent->IsChildOf(&muzzle->transform())) {
        parent->SetParent(&muzzle->transform(), false);
        parent->SetLocalPosition(glm::vec3(0.0f));
    }
    // Holds just the markers in use, while listSpread may keep spare ones.
    listSpreadData.clear();
    const int n = numberOfProjectile;
    for (int i = 0; i < n; ++i) {
        engine::GameObject* marker = TakeMarker(parent);
        marker->transform().SetLocalPosition({-distanceForward, 0.0f, MarkerOffset(i, n, spreadAmount)});
        listSpreadData.emplace_back(marker);
    }
}

void Shotgun::Fire(glm::vec3 to) {
    PlayShotFeedback(to);
    const glm::vec3 from = muzzlePosition();
    for (auto& h : listSpreadData) {
        engine::GameObject* marker = h.Get();
        if (!marker) continue;
        const glm::vec3 m = marker->transform().position();
        // Direction comes from the marker alone; the target passed to Fire only feeds the shot
        // feedback.
        RaiseProjectile({m.x, from.y, m.z}, from);
    }
}

}  // namespace Brasswick
