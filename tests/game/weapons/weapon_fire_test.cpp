/*
 * Checks how a unit's weapons are armed, fired, updated and replaced through the manager that Arm
 * attaches to a dummy holder. Shots are observed in two ways: the weapon's own shotsFired counter,
 * and the projectile records the fixture copies into shots. The tests advance time only through
 * Step, so calls made between two steps fall within the same frame.
 */
#include <cmath>

#include "combat/shotgun.h"
#include "combat/summoning_weapon.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

using Brasswick::WeaponType;

constexpr float kDt = 1.0f / 60.0f;

struct CadenceCase {
    WeaponType type;
    // Records one trigger pull adds to shots, which is more than one for the shotgun although
    // shotsFired rises by one.
    int recordsPerShot;
};

class CadenceTest : public WeaponsTest, public ::testing::WithParamInterface<CadenceCase> {};

// Fires at once, then only once the authored AttackTime has passed; every shot raises its records.
TEST_P(CadenceTest, FiresOnFirstCallThenEveryAttackTime) {
    const CadenceCase c = GetParam();
    TargetDummy* holder = MakeDummy({0, 0, 0}, "Player");
    auto* m = Arm(holder, c.type);
    ASSERT_TRUE(m->canShoot());
    Brasswick::Weapon* w = m->currentWeapon.Get();
    const float attackTime = w->AttackTime;
    // Keeps the count of four below exact. The run has one spare frame per period, three in all,
    // and a very short period would fit an extra shot into them: at 3 frames the run lasts 12,
    // with shots at 3, 6, 9 and 12. At 4 frames it lasts 15, and the next shot would fall on 16.
    ASSERT_GT(attackTime, 3 * kDt);

    m->ShootMain({0, 0, 10});
    EXPECT_EQ(w->shotsFired(), 1);
    EXPECT_EQ(static_cast<int>(shots.size()), c.recordsPerShot);

    // Holding the trigger for three periods (a period may end one frame late in float steps).
    const int framesPerPeriod = static_cast<int>(std::ceil(attackTime / kDt)) + 1;
    // For an AttackTime of 0.51, 30.6 frames round up to 31, plus one makes 32, so the run is 96
    // frames.
    const int frames = 3 * framesPerPeriod;
    // Frame 0 stands for the shot fired before the loop, so the first gap is measured from it. The
    // huge starting value lets the first real gap become the shortest.
    int lastShotFrame = 0, shortestGap = 1 << 30, longestGap = 0;
    for (int f = 1; f <= frames; ++f) {
        Step();
        const int before = w->shotsFired();
        m->ShootMain({0, 0, 10});
        if (w->shotsFired() != before) {
            shortestGap = std::min(shortestGap, f - lastShotFrame);
            longestGap = std::max(longestGap, f - lastShotFrame);
            lastShotFrame = f;
        }
    }
    EXPECT_EQ(w->shotsFired(), 4);
    EXPECT_GE(shortestGap * kDt, attackTime - 1e-4f);
    EXPECT_LE(longestGap, framesPerPeriod);
    EXPECT_EQ(static_cast<int>(shots.size()), 4 * c.recordsPerShot);
}

INSTANTIATE_TEST_SUITE_P(Weapons, CadenceTest,
                         ::testing::Values(CadenceCase{WeaponType::Pistol, 1}, CadenceCase{WeaponType::AK47, 1},
                                           CadenceCase{WeaponType::RPG, 1}, CadenceCase{WeaponType::Sniper, 1},
                                           CadenceCase{WeaponType::Grenade, 1},
                                           CadenceCase{WeaponType::Shotgun, Brasswick::Shotgun::kDefaultPellets}));

TEST_F(WeaponsTest, StoppingWithinTheCooldownDoesNotFireEarly) {
    TargetDummy* holder = MakeDummy({0, 0, 0}, "Player");
    auto* m = Arm(holder, WeaponType::Pistol);
    Brasswick::Weapon* w = m->currentWeapon.Get();
    m->ShootMain({0, 0, 5});
    ASSERT_EQ(w->shotsFired(), 1);
    m->StopShooting();
    // Enough frames to finish the cooldown had it kept running, so the unchanged count below shows
    // that stopping froze it.
    Step(static_cast<int>(w->AttackTime / kDt) + 10);  // stopped: the cooldown does not run
    m->ShootMain({0, 0, 5});
    EXPECT_EQ(w->shotsFired(), 1);
}

TEST_F(WeaponsTest, ShotRecordCarriesMuzzleDamageLayerAndType) {
    TargetDummy* holder = MakeDummy({2, 0, 3}, "Player", 10.0f);
    auto* m = Arm(holder, WeaponType::Sniper);
    Brasswick::Weapon* w = m->currentWeapon.Get();
    m->ShootMain({2, 1, 20});
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0].damage, w->baseDamage * 10.0f);
    EXPECT_EQ(shots[0].weaponType, WeaponType::Sniper);
    EXPECT_EQ(shots[0].layerHit, engine::Layers::NameToLayer("PlayerProjectile"));
    EXPECT_EQ(shots[0].owner, holder);
    // Exact comparison works because no frame runs between the shot and this check, so the muzzle
    // has not moved.
    EXPECT_EQ(shots[0].from, w->muzzlePosition());
    EXPECT_EQ(shots[0].to, glm::vec3(2, 1, 20));
    EXPECT_EQ(shots[0].hitSound, w->hitSound);
}

TEST_F(WeaponsTest, EnemyWeaponUsesUnitDamageAndSetsAttackSpeed) {
    TargetDummy* holder = MakeDummy({0, 0, 0}, "Enemy", 7.0f);
    // Both the holder's layer and the projectile layer are the enemy ones here. The weapon then
    // deals the unit's 7 as it stands, where a player's weapon multiplies it by baseDamage.
    auto* m = Arm(holder, WeaponType::AK47, "EnemyProjectile");
    Brasswick::Weapon* w = m->currentWeapon.Get();
    EXPECT_FLOAT_EQ(w->WeaponDamage, 7.0f);
    EXPECT_FLOAT_EQ(holder->AttackSpeed, w->AttackTime);
}

TEST_F(WeaponsTest, StatUpdatesFollowTheUnitDamage) {
    TargetDummy* holder = MakeDummy({0, 0, 0}, "Player", 4.0f);
    auto* m = Arm(holder, WeaponType::Drone);
    m->SetUnitDamage(20.0f);
    // The new value is built from baseDamage, not from the previous WeaponDamage, so repeated
    // updates do not compound. With a baseDamage of 0.5 it would go from 2 to 10.
    EXPECT_FLOAT_EQ(m->currentWeapon->WeaponDamage, m->currentWeapon->baseDamage * 20.0f);
    EXPECT_FLOAT_EQ(m->currentSecond->WeaponDamage, m->currentSecond->baseDamage * 20.0f);
}

// Support weapons carry a pistol, whose set-up runs last: the unit fights at the pistol's range.
TEST_F(WeaponsTest, SupportWeaponsCarryAPistolAndItsRange) {
    for (WeaponType t : {WeaponType::Drone, WeaponType::Mine, WeaponType::Turret, WeaponType::Grenade}) {
        TargetDummy* holder = MakeDummy({0, 0, 0}, "Player");
        auto* m = Arm(holder, t);
        ASSERT_TRUE(m->HasSecondWeapon()) << static_cast<int>(t);
        EXPECT_EQ(m->currentSecond->weaponType, WeaponType::Pistol);
        EXPECT_FLOAT_EQ(holder->AttackRange, m->currentSecond->attackRange);
    }
    // The contrasting case: with no pistol set up afterwards, the range stays that of the main
    // weapon.
    TargetDummy* rifleman = MakeDummy({0, 0, 0}, "Player");
    auto* rifle = Arm(rifleman, WeaponType::AK47);
    EXPECT_FALSE(rifle->HasSecondWeapon());
    EXPECT_FLOAT_EQ(rifleman->AttackRange, rifle->currentWeapon->attackRange);
}

TEST_F(WeaponsTest, UnitWithoutAMainWeaponCannotShootAndSaysWhy) {
    TargetDummy* holder = MakeDummy({0, 0, 0}, "Player");
    auto* m = Arm(holder, WeaponType::Revolver);
    EXPECT_FALSE(m->canShoot());
    EXPECT_TRUE(LoggedError("cannot shoot"));
    // Shooting, stopping and stepping must all be harmless with no main weapon.
    m->ShootMain({0, 0, 5});
    m->StopShooting();
    Step();
    EXPECT_TRUE(shots.empty());
}

TEST_F(WeaponsTest, MissingWeaponDocumentIsLoggedAndLeavesTheUnitUnarmed) {
    const auto roots = engine::Resources::Roots();
    engine::Resources::SetRoots({std::filesystem::temp_directory_path() / "brasswick-no-content"});
    // Without this, a pistol document cached earlier could still be found despite the changed
    // roots. The roots are restored and the cache cleared again before the checks, so nothing from
    // the empty location lingers.
    engine::Resources::ClearCache();
    TargetDummy* holder = MakeDummy({0, 0, 0}, "Player");
    auto* m = Arm(holder, WeaponType::Pistol);
    engine::Resources::SetRoots(roots);
    engine::Resources::ClearCache();
    EXPECT_FALSE(m->canShoot());
    EXPECT_TRUE(LoggedError("WeaponData/Pistol"));
    m->ShootMain({0, 0, 5});
    EXPECT_TRUE(shots.empty());
}

TEST_F(WeaponsTest, WeaponChangeReplacesTheWeaponsAndDropsTheirBusRegistrations) {
    using Brasswick::EventCMD;
    using Brasswick::ManagerEvent;
    TargetDummy* holder = MakeDummy({0, 0, 0}, "Player");
    auto* m = Arm(holder, WeaponType::Drone);
    // Baseline taken after arming, so it includes the drone weapon's registration along with any
    // made by others.
    const size_t armed = ManagerEvent::CountFor(EventCMD::EVENT_GAME_START);
    m->ChangeCurrentWeapon(WeaponType::AK47);
    Step();  // destruction is deferred to the end of the frame
    // The drone weapon's own registration went with it.
    EXPECT_EQ(ManagerEvent::CountFor(EventCMD::EVENT_GAME_START), armed - 1);
    std::vector<Brasswick::Weapon*> left;
    holder->gameObject()->GetComponentsInChildren<Brasswick::Weapon>(left, true);
    // One weapon left means the drone's pistol was removed together with the drone weapon.
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->weaponType, WeaponType::AK47);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);  // the old drone weapon must not answer
    Step();
    EXPECT_FALSE(m->HasSecondWeapon());
}

}  // namespace
}  // namespace weapons_test
