/*
 * Checks weapons that strike in reach or put objects into the level, and the streak rule for
 * critical hits. A test arms a dummy or a squad member, then either calls the weapon directly or
 * raises the game-start event and lets frames run at 60 a second. Results are read from the hits
 * the dummies record, the shots the fixture collects and the summoner's own list of objects. The
 * level start is shared state that outlives a weapon, so the summoning tests reset it before they
 * begin.
 */
#include <algorithm>
#include <cmath>

#include "combat/level_start.h"
#include "combat/melee_weapon.h"
#include "combat/mine.h"
#include "combat/shootable_object.h"
#include "combat/summoning_weapon.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

using Brasswick::EventCMD;
using Brasswick::ManagerEvent;
using Brasswick::WeaponType;

// The blow lands in a box ahead of the holder, as long as the weapon's range.
TEST_F(WeaponsTest, EnemyAxeHitsTheFirstSquadMemberInsideItsBoxOnly) {
    // The enemy's blow is expected to carry exactly this dummy's 6.
    TargetDummy* brute = MakeDummy({0, 0, 0}, "Enemy", 6.0f);
    auto* m = Arm(brute, WeaponType::Axe, "EnemyProjectile");
    ASSERT_NE(dynamic_cast<Brasswick::MeleeWeapon*>(m->currentWeapon.Get()), nullptr);
    const float range = m->currentWeapon->attackRange;
    // Each of the others tests one limit. One stands further back than the range is long, one is
    // at the same depth but 2.5 to the side, and the one on the wrong layer is nearer than the
    // proper target, so a missing layer check would strike it first.
    TargetDummy* ahead = MakeDummy({0, 0, range * 0.5f}, "Player");
    TargetDummy* behind = MakeDummy({0, 0, -range - 1.0f}, "Player");
    TargetDummy* beside = MakeDummy({2.5f, 0, range * 0.5f}, "Player");
    TargetDummy* foe = MakeDummy({0, 0, range * 0.4f}, "Enemy");  // not on the squad's layer
    Step();
    m->ShootMain({0, 0, 1});
    ASSERT_EQ(ahead->hits.size(), 1u);
    EXPECT_FLOAT_EQ(ahead->hits[0].damage, 6.0f);
    EXPECT_EQ(ahead->hits[0].attacker, brute);
    EXPECT_TRUE(behind->hits.empty());
    EXPECT_TRUE(beside->hits.empty());
    EXPECT_TRUE(foe->hits.empty());
    m->ShootMain({0, 0, 1});  // an enemy's own timer paces it: every call is a blow
    EXPECT_EQ(ahead->hits.size(), 2u);
}

// A squad member's axe strikes enemies, not squad mates, and keeps the weapon's cadence.
TEST_F(WeaponsTest, MemberAxeStrikesEnemiesAtItsOwnPace) {
    TargetDummy* member = MakeDummy({0, 0, 0}, "Player", 5.0f);
    auto* m = Arm(member, WeaponType::Axe);
    // The mate stands between the holder and the foe, so a blow that ignored layers would land on
    // the mate.
    TargetDummy* mate = MakeDummy({0, 0, 0.6f}, "Player");
    TargetDummy* foe = MakeDummy({0, 0, 1.2f}, "Enemy");
    Step();
    // Ten calls in ten frames give a single hit, because the weapon's own timer turns down the
    // other nine. The enemy's axe above has no such limit.
    for (int i = 0; i < 10; ++i) {
        m->ShootMain({0, 0, 1});
        Step();
    }
    EXPECT_TRUE(mate->hits.empty());
    ASSERT_EQ(foe->hits.size(), 1u);
    // For a squad member the weapon's base damage is multiplied by the holder's value, here 5.
    EXPECT_FLOAT_EQ(foe->hits[0].damage, m->currentWeapon->baseDamage * 5.0f);
}

// Adds a clean level start and two helpers for looking into a summoner. The count from summoned()
// and the count from Live differ once an object has been spent.
class SummonTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        // Without this, a start raised by an earlier test would still hold, and weapons would
        // summon before the test raises its own.
        Brasswick::LevelStart::Reset();
    }
    int Live(Brasswick::SummoningWeapon* w) {
        int n = 0;
        // Entries can be null or switched off, so both are checked before one counts as live.
        for (auto& h : w->listSummoningObject)
            if (h && h->gameObject()->activeSelf()) ++n;
        return n;
    }
    // Null when the weapon in hand is not a summoner.
    Brasswick::SummoningWeapon* Summoner(Brasswick::ManagerCharacterWeapon* m) {
        return dynamic_cast<Brasswick::SummoningWeapon*>(m->currentWeapon.Get());
    }
};

TEST_F(SummonTest, NothingIsSummonedBeforeTheLevelStarts) {
    auto* m = Arm(MakeDummy({0, 0, 0}, "Player"), WeaponType::Drone);
    // Two seconds pass with no start event, and the count must stay at zero.
    Step(120);
    EXPECT_EQ(Summoner(m)->summoned(), 0);
}

TEST_F(SummonTest, CountedSummonsStopAtTheirNumber) {
    for (WeaponType t : {WeaponType::Drone, WeaponType::Turret}) {
        auto* m = Arm(MakeDummy({0, 0, 0}, "Player"), t);
        auto* w = Summoner(m);
        ASSERT_NE(w, nullptr);
        ASSERT_GT(w->ObjectNumber, 0);
        // Taken before the start, so the expected number does not depend on whether the weapon
        // changes ObjectNumber as it summons.
        const int total = w->ObjectNumber;
        ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
        // Four seconds must be enough for the full number, and nothing may be added after it is
        // reached.
        Step(240);
        EXPECT_EQ(w->summoned(), total) << static_cast<int>(t);
        EXPECT_EQ(Live(w), total);
    }
}

TEST_F(SummonTest, MinesKeepComingOnePerAttackTime) {
    TargetDummy* layer = MakeDummy({0, 0, 0}, "Player");
    auto* m = Arm(layer, WeaponType::Mine);
    auto* w = Summoner(m);
    // The unlimited marker takes the place of a count, so only time holds this weapon back.
    ASSERT_EQ(w->ObjectNumber, Brasswick::SummoningWeapon::kUnlimited);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    const int periods = 3;
    // A period is the attack time in frames plus the one on which the mine is laid, with one spare
    // frame at the end. With an attack time of 2 seconds, for example, that is 3 * 121 + 1 = 364
    // frames, well short of the 484 a fourth mine would need.
    Step(static_cast<int>(periods * (w->AttackTime * 60 + 1)) + 1);
    EXPECT_EQ(w->summoned(), periods);
}

// The drone's holder is armed after the event has gone by and cannot have heard it, so the weapon
// must learn from the kept level-start state that play has begun.
TEST_F(SummonTest, WeaponSetUpAfterTheStartStillSummons) {
    Arm(MakeDummy({3, 0, 0}, "Player"), WeaponType::Pistol);  // the squad already in the level
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    auto* m = Arm(MakeDummy({0, 0, 0}, "Player"), WeaponType::Drone);
    // Five spare frames are enough for the first drone and too few for a second.
    Step(static_cast<int>(m->currentWeapon->AttackTime * 60) + 5);
    EXPECT_EQ(Summoner(m)->summoned(), 1);
}

TEST_F(SummonTest, MineBurstsOnAUnitButNotOnScenery) {
    TargetDummy* owner = MakeDummy({0, 0, 0}, "Player", 10.0f);
    auto* m = Arm(owner, WeaponType::Mine);
    auto* w = Summoner(m);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    // One attack time and a few frames, so there is exactly one mine to look for.
    Step(static_cast<int>(w->AttackTime * 60) + 3);
    ASSERT_EQ(w->summoned(), 1);
    Brasswick::Mine* mine = nullptr;
    for (auto& h : w->listSummoningObject)
        if (h && h->gameObject()->activeSelf()) mine = dynamic_cast<Brasswick::Mine*>(h.Get());
    ASSERT_NE(mine, nullptr);
    owner->transform().SetPosition({30, 0, 0});  // walk on; the mine stays
    Step();

    auto* crate = engine::GameObject::Create("Crate");
    crate->transform().SetPosition(mine->transform().position());
    // The box sits right on the mine, so contact does happen; it is ignored because the crate is
    // no unit.
    crate->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    Step(3);
    EXPECT_TRUE(mine->gameObject()->activeSelf());  // still armed

    // This one is close enough to set the mine off. The next stands 1.5 away and is there to be
    // caught by the blast.
    TargetDummy* foe = MakeDummy(mine->transform().position() + glm::vec3(0.3f, 0, 0), "Enemy", 10, 7);
    TargetDummy* bystander = MakeDummy(mine->transform().position() + glm::vec3(1.5f, 0, 0), "Enemy", 10, 8);
    Step(5);
    EXPECT_FALSE(mine->gameObject()->activeSelf());
    // One hit each: standing on the mine does not add a second one to the blast.
    ASSERT_EQ(foe->hits.size(), 1u);
    EXPECT_FLOAT_EQ(foe->hits[0].damage, w->WeaponDamage);
    EXPECT_EQ(bystander->hits.size(), 1u);  // inside the blast radius
}

TEST_F(SummonTest, DroneFollowsItsOwnerAndShootsEnemiesInRange) {
    // The owner's 10 comes back at the end as the factor on the drone's damage.
    TargetDummy* owner = MakeDummy({0, 0, 0}, "Player", 10.0f);
    auto* m = Arm(owner, WeaponType::Drone);
    auto* w = Summoner(m);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    Step(static_cast<int>(w->AttackTime * 60) + 3);
    ASSERT_EQ(w->summoned(), 1);
    Brasswick::Drone* drone = nullptr;
    for (auto& h : w->listSummoningObject)
        if (h && h->gameObject()->activeSelf()) drone = dynamic_cast<Brasswick::Drone*>(h.Get());
    ASSERT_NE(drone, nullptr);
    // A jump of 10 units, after which the drone has three seconds to catch up.
    owner->transform().SetPosition({0, 0, 10});
    Step(180);
    // The resting point is worked out from the drone's own fields: the owner's position moved back
    // along direction by distance. Changing those values does not break the test.
    const glm::vec3 goal = owner->transform().position() - drone->direction * drone->distance;
    EXPECT_LT(glm::length(drone->transform().position() - goal), 0.3f);

    // Only shots fired after the enemy appears may satisfy the check.
    const size_t before = shots.size();
    MakeDummy(drone->transform().position() + glm::vec3(0, -1, 3), "Enemy", 10, 9);
    Step(30);
    ASSERT_GT(shots.size(), before);
    // The shot is credited to the drone's owner and not to the drone.
    EXPECT_EQ(shots.back().owner, owner);
    EXPECT_FLOAT_EQ(shots.back().damage, drone->weapon->baseDamage * 10.0f);
}

// Summoned objects go to their owner's feet; what is authored must still show them beside a squad
// member, not inside one or far above the camera: the drone hovers just over the heads, the
// turret and the mine stand clear of the owner's body with their sensors where they are seen.
TEST_F(SummonTest, SummonedObjectsShowBesideTheirOwnerWithTheirSensorsWhereTheyAreSeen) {
    const float kBodyRadius = 0.6f;  // a member's body, with its arms, seen from above
    // Leaves height out, so an object well above its owner can still count as close.
    auto horizontal = [](glm::vec3 v) { return glm::length(glm::vec2(v.x, v.z)); };
    SaveSquad({1});
    MakeSquad({0, 0, 0});
    ASSERT_NE(squad, nullptr);
    // Squad members, who hold the summoner in their hands as in a level.
    Brasswick::PlayerStateMachine* droneOwner = squad->AddAlly(WeaponType::Drone, -2, 1);
    Brasswick::PlayerStateMachine* turretOwner = squad->AddAlly(WeaponType::Turret, -2, 1);
    Brasswick::PlayerStateMachine* mineOwner = squad->AddAlly(WeaponType::Mine, -2, 1);
    ASSERT_TRUE(droneOwner && turretOwner && mineOwner);
    Step(90);  // into formation
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_START);
    Step(60 * 4 + 10);  // each has summoned once, and the drone has settled at its hover point
    // Goes from the member to its weapon manager, its summoner and the first live object. A gap on
    // the way gives null, which the assertions below report in place of a crash.
    auto summoned = [&](Brasswick::PlayerStateMachine* member) -> Brasswick::SummoningObject* {
        auto* m = dynamic_cast<Brasswick::ManagerCharacterWeapon*>(member->ManagerWeapon.Get());
        auto* w = m ? Summoner(m) : nullptr;
        if (!w) return nullptr;
        for (auto& h : w->listSummoningObject)
            if (h && h->gameObject()->activeSelf()) return h.Get();
        return nullptr;
    };

    auto* drone = dynamic_cast<Brasswick::Drone*>(summoned(droneOwner));
    ASSERT_NE(drone, nullptr);
    // Measured from the owner, so it does not matter where in the formation the member ended up.
    const glm::vec3 hover = drone->transform().position() - droneOwner->transform().position();
    EXPECT_GT(hover.y, 2.0f);  // over the heads
    EXPECT_LT(hover.y, 4.0f);  // in the picture
    EXPECT_LT(horizontal(hover), 2.5f);

    auto* turret = dynamic_cast<Brasswick::Turret*>(summoned(turretOwner));
    ASSERT_NE(turret, nullptr);
    ASSERT_NE(turret->visual.Get(), nullptr);
    ASSERT_NE(turret->collider.Get(), nullptr);
    const glm::vec3 seen = turret->visual->transform().position();
    // The visible part must be more than 0.6 + 0.5 = 1.1 units from the owner's centre.
    EXPECT_GT(horizontal(seen - turretOwner->transform().position()), kBodyRadius + 0.5f);
    // The collider's centre is in local space and has to be brought into the world before it is
    // compared. Moving the visual without the collider, or the reverse, fails here.
    const glm::vec3 sensed = turret->transform().TransformPoint(turret->collider->center);
    EXPECT_LT(horizontal(sensed - seen), 0.1f);

    auto* mine = dynamic_cast<Brasswick::Mine*>(summoned(mineOwner));
    ASSERT_NE(mine, nullptr);
    // Found by name, so the child must keep the name "Plate" in the prefab.
    engine::Transform* plate = mine->transform().Find("Plate");
    ASSERT_NE(plate, nullptr);
    ASSERT_NE(mine->rangeCollider.Get(), nullptr);
    EXPECT_GT(horizontal(plate->position() - mineOwner->transform().position()), kBodyRadius);
    const glm::vec3 trips = mine->transform().TransformPoint(mine->rangeCollider->center);
    EXPECT_LT(horizontal(trips - plate->position()), 0.1f);
}

// Crits follow the streak rule: never more misses in a row than 1 / chance.
TEST_F(WeaponsTest, CriticalHitsFollowTheStreakRule) {
    TargetDummy* holder = MakeDummy({0, 0, 0}, "Player");
    auto* m = Arm(holder, WeaponType::Sniper);
    Brasswick::Weapon* w = m->currentWeapon.Get();
    ASSERT_GT(w->critChance, 0.0f);
    for (int i = 0; i < 400; ++i) {
        // Puts the timer past its end before each shot, so all 400 go off without stepping a
        // frame.
        w->currentTime = -1;
        w->Shoot({0, 0, 5});
    }
    ASSERT_EQ(shots.size(), 400u);
    int crits = 0, run = 0, longestRun = 0;
    for (auto& s : shots) {
        if (s.isCrit) {
            ++crits;
            run = 0;
        } else {
            // The run grows before it is compared, so the current miss is included.
            longestRun = std::max(longestRun, ++run);
        }
    }
    // With a chance of 0.3, for example, 1 / 0.3 is 3.33, which allows at most 4 misses in a row.
    EXPECT_LE(longestRun, static_cast<int>(std::ceil(1.0f / w->critChance)));
    // A wide band around the plain chance: at 0.25, 400 shots should give roughly between 70 and
    // 160 crits.
    EXPECT_GT(crits, static_cast<int>(400 * w->critChance * 0.7f));
    EXPECT_LT(crits, static_cast<int>(400 * w->critChance * 1.6f));

    TargetDummy* other = MakeDummy({0, 0, 0}, "Player");
    auto* never = Arm(other, WeaponType::Pistol);
    never->currentWeapon->critChance = 0;
    // Init runs again after the chance is set to zero, so that the weapon is set up with the new
    // value.
    never->currentWeapon->Init(other, never->layerHit, WeaponType::Pistol, true);
    // The sniper's crits must go first, or the check for none would fail on them.
    shots.clear();
    for (int i = 0; i < 50; ++i) {
        never->currentWeapon->currentTime = -1;
        never->currentWeapon->Shoot({0, 0, 5});
    }
    EXPECT_TRUE(std::none_of(shots.begin(), shots.end(), [](auto& s) { return s.isCrit; }));
}

}  // namespace
}  // namespace weapons_test
