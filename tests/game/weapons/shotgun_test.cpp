/*
 * Checks the shotgun's pellet layout in three stages: the marker arithmetic alone, a real shot
 * from an armed holder, and a weapon document with a bad pellet count. The firing tests read the
 * shot records gathered by the weapons fixture, so they need no pool and look at each pellet's
 * start and target rather than its flight.
 */
#include <cmath>

#include "combat/shotgun.h"
#include "engine/core/prefab.h"
#include "engine/json/json.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

using Brasswick::Shotgun;

TEST(ShotgunLayout, FivePelletsSpreadSymmetricallyInThirds) {
    const float spread = 0.6f;
    // Here t = tan(0.3), about 0.309, so the full width 2 * t * 0.1 is about 0.062. Neighbours lie
    // a third of that apart, giving offsets of about -0.041, -0.021, 0, 0.021 and 0.041.
    const float t = std::tan(spread / 2);
    const float expected[] = {-2 * t * 0.1f * 2 / 3, -2 * t * 0.1f * 1 / 3, 0.0f, 2 * t * 0.1f * 1 / 3,
                              2 * t * 0.1f * 2 / 3};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(Shotgun::MarkerOffset(i, 5, spread), expected[i], 1e-6f) << i;
}

TEST(ShotgunLayout, PelletCountsThatCannotBeLaidOutAreInvalid) {
    EXPECT_FALSE(Shotgun::IsValidPelletCount(2));
    EXPECT_FALSE(Shotgun::IsValidPelletCount(0));
    EXPECT_FALSE(Shotgun::IsValidPelletCount(-3));
    EXPECT_TRUE(Shotgun::IsValidPelletCount(1));
    EXPECT_TRUE(Shotgun::IsValidPelletCount(3));
}

// Pellets leave the muzzle level, one per marker, fanned at the authored angles around the aim.
TEST_F(WeaponsTest, ShotgunFiresOnePelletPerMarkerAtTheSpreadAngles) {
    TargetDummy* holder = MakeDummy({0, 0, 0}, "Player");
    auto* m = Arm(holder, Brasswick::WeaponType::Shotgun);
    auto* gun = dynamic_cast<Shotgun*>(m->currentWeapon.Get());
    ASSERT_NE(gun, nullptr);
    ASSERT_EQ(static_cast<int>(gun->listSpreadData.size()), gun->numberOfProjectile);
    m->ShootMain({0, 0, 10});
    ASSERT_EQ(static_cast<int>(shots.size()), gun->numberOfProjectile);
    const int n = gun->numberOfProjectile;
    std::vector<float> angles;
    for (int i = 0; i < n; ++i) {
        const auto& s = shots[i];
        EXPECT_FLOAT_EQ(s.to.y, s.from.y);
        const glm::vec3 d = s.to - s.from;
        // Measured from +Z, the direction of the aim, so 0 is straight ahead and the sign gives
        // the side.
        angles.push_back(std::atan2(d.x, d.z));
        const float want = std::atan(Shotgun::MarkerOffset(i, n, gun->spreadAmount) / gun->distanceForward);
        // Sizes only, since the side on which the fan starts is left open; the checks after the
        // loop settle symmetry and order.
        EXPECT_NEAR(std::abs(angles.back()), std::abs(want), 1e-3f) << i;
    }
    // The fan is symmetric and ordered from one side to the other.
    EXPECT_NEAR(angles.front(), -angles.back(), 1e-3f);
    EXPECT_NEAR(angles[n / 2], 0.0f, 1e-3f);
    // The first pair sets the direction, and each later pellet must continue the same way.
    const bool rising = angles[1] > angles[0];
    for (int i = 2; i < n; ++i) EXPECT_EQ(angles[i] > angles[i - 1], rising) << i;
}

class BadPelletCount : public WeaponsTest, public ::testing::WithParamInterface<int> {};

TEST_P(BadPelletCount, IsRefusedWhenReadWithALogLineAndTheDefault) {
    auto doc = std::make_shared<engine::Json>(engine::Json::parse(R"({"name": "BadShotgun", "components": [
        {"type": "Shotgun", "AttackTime": 0.5, "baseDamage": 1, "numberOfProjectile": 0, "spreadAmount": 0.5}]})"));
    (*doc)["components"][0]["numberOfProjectile"] = GetParam();
    engine::GameObject* g = engine::BuildFromDocument(doc);
    ASSERT_NE(g, nullptr);
    auto* gun = g->GetComponent<Shotgun>();
    EXPECT_EQ(gun->numberOfProjectile, Shotgun::kDefaultPellets);
    EXPECT_TRUE(LoggedError("BadShotgun"));
    TargetDummy* holder = MakeDummy({0, 0, 0}, "Player");
    gun->Init(holder, engine::Layers::NameToLayer("PlayerProjectile"), Brasswick::WeaponType::Shotgun, true);
    gun->Shoot({0, 0, 5});
    EXPECT_EQ(static_cast<int>(shots.size()), Shotgun::kDefaultPellets);
    // A layout worked out from a refused count could divide by zero, which would show here as an
    // infinite or NaN target.
    for (const auto& s : shots) EXPECT_TRUE(std::isfinite(s.to.x) && std::isfinite(s.to.z));
}

INSTANTIATE_TEST_SUITE_P(Counts, BadPelletCount, ::testing::Values(2, 0, -1));

}  // namespace
}  // namespace weapons_test
