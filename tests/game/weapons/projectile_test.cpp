/*
 * Sends shot records to a projectile pool, steps the engine and checks what comes out: the model
 * picked, reuse of spent projectiles, speed, hits and blasts. The fixture builds the pool and a
 * distant shooter on top of the weapons scene, and target dummies record what strikes them. Time
 * moves only through Step(), a sixtieth of a second per frame, so frame counts stand for
 * durations. Dummies meant for a flying shot are created and stepped once before it is spawned.
 */
#include "combat/after_hit_object.h"
#include "combat/projectile.h"
#include "combat/throwable.h"
#include "core/manager_event.h"
#include "core/manager_game.h"
#include "weapons_fixture.h"

namespace weapons_test {
namespace {

using Brasswick::ManagerPooling;
using Brasswick::ProjectileData;
using Brasswick::WeaponType;

TEST(ProjectileModels, WeaponTypesMapToTheirModels) {
    struct Case {
        WeaponType type;
        int id;
    } cases[] = {{WeaponType::Pistol, 0},  {WeaponType::AK47, 1},   {WeaponType::Shotgun, 1},
                 {WeaponType::Revolver, 0}, {WeaponType::Grenade, 3}, {WeaponType::RPG, 4},
                 {WeaponType::Sniper, 6},  {WeaponType::Mine, 6},   {WeaponType::Axe, ManagerPooling::kNoProjectile},
                 {WeaponType::Drone, ManagerPooling::kNoProjectile}, {WeaponType::Turret, ManagerPooling::kNoProjectile},
                 {WeaponType::NONE, ManagerPooling::kNoProjectile}};
    // The streamed number tells which weapon failed, since every row reports the same source line.
    for (const auto& c : cases) EXPECT_EQ(ManagerPooling::ProjectileIdFor(c.type), c.id) << static_cast<int>(c.type);
}

class ProjectileTest : public WeaponsTest {
protected:
    // Fills the record that Spawn() and the event take. It reads `shooter`, so it can only be used
    // after SetUp() has made one. The layer name decides whose shot it is: "EnemyProjectile" is
    // what slows the pistol round in the half-speed test.
    ProjectileData Shot(WeaponType type, glm::vec3 from, glm::vec3 to, float damage = 10, const char* layer = "PlayerProjectile") {
        ProjectileData d;
        d.from = from;
        d.to = to;
        d.damage = damage;
        d.weaponType = type;
        d.layerHit = engine::Layers::NameToLayer(layer);
        d.owner = shooter;
        return d;
    }
    // The base SetUp() must come first because it loads the scene the pool and shooter are placed
    // in. The shooter stands at z = -50, well behind the muzzles near the origin, so its own
    // collider is out of the way of shots flying towards +Z.
    void SetUp() override {
        WeaponsTest::SetUp();
        pool = MakePool();
        shooter = MakeDummy({0, 0, -50}, "Player");
        Step();
    }
    // Counts spent entries as well as flying ones, so it rises only when the pool adds an entry,
    // not when it reuses one.
    int PoolSize() const { return static_cast<int>(pool->listProjectile.size()); }
    ManagerPooling* pool = nullptr;
    TargetDummy* shooter = nullptr;
};

TEST_F(ProjectileTest, AxeAndDroneRecordsSpawnNothing) {
    const int size = PoolSize();
    EXPECT_EQ(pool->Spawn(Shot(WeaponType::Axe, {0, 1, 0}, {0, 1, 5})), nullptr);
    EXPECT_EQ(pool->Spawn(Shot(WeaponType::Drone, {0, 1, 0}, {0, 1, 5})), nullptr);
    EXPECT_EQ(PoolSize(), size);
}

TEST_F(ProjectileTest, RecordsOnTheBusBecomeProjectilesOfTheirModel) {
    const ProjectileData d = Shot(WeaponType::AK47, {0, 1, 0}, {0, 1, 5});
    // The event carries a pointer to the local record, and the count below follows without a
    // Step(), so the pool has to spawn before RaiseEvent returns.
    Brasswick::ManagerEvent::RaiseEvent(Brasswick::EventCMD::EVENT_SPAWN_PROJECTILE, &d);
    int live = 0;
    for (auto& h : pool->listProjectile)
        if (h && h->gameObject()->activeSelf()) {
            ++live;
            EXPECT_EQ(h->ID, 1);
        }
    EXPECT_EQ(live, 1);
}

// A weapon hands its shot to the pool directly; once the bus is cleared (a scene change coming)
// the pool no longer takes shots, as its bus registration would be gone too.
TEST_F(ProjectileTest, AWeaponsShotReachesThePoolDirectlyUntilTheBusIsCleared) {
    auto live = [this] {
        int n = 0;
        for (auto& h : pool->listProjectile)
            if (h && h->gameObject()->activeSelf()) ++n;
        return n;
    };
    auto* m = Arm(shooter, WeaponType::AK47);
    m->ShootMain({0, 1, 5});
    EXPECT_EQ(live(), 1);
    EXPECT_EQ(Brasswick::ManagerEvent::CountFor(Brasswick::EventCMD::EVENT_SPAWN_PROJECTILE), 1u)
        << "only the pool listens on the bus; the weapon does not raise there";
    Brasswick::ManagerGame::Clear();
    auto* fresh = Arm(MakeDummy({0, 0, -40}, "Player"), WeaponType::AK47);  // no cooldown to wait for
    fresh->ShootMain({0, 1, 5});
    // `shots` is filled by the watch callback installed in the fixture, not by the pool. It proves
    // the second weapon did fire, so the unchanged live count below means the pool ignored the
    // shot.
    ASSERT_EQ(shots.size(), 2u) << "the shot was fired";
    // No frame has run since the first shot, so that projectile is still active and a second one
    // would make this 2.
    EXPECT_EQ(live(), 1);
}

// Spent projectiles are reused; once the pool is warm nothing more is created.
TEST_F(ProjectileTest, PoolIsReusedAndStopsGrowingOnceWarm) {
    Brasswick::Projectile* first = pool->Spawn(Shot(WeaponType::Pistol, {0, 1, 0}, {0, 1, 5}));
    ASSERT_NE(first, nullptr);
    // The cast drops the fraction of a frame, and the two extra frames make up for it: a lifetime
    // of 1.99 s would give 119 + 2 = 121 frames, just over 2 s.
    Step(static_cast<int>(first->lifeTime * 60) + 2);
    ASSERT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(pool->Spawn(Shot(WeaponType::Pistol, {0, 1, 0}, {0, 1, 5})), first);

    // Eight at a time for a few waves: the pool grows in the first wave only.
    auto wave = [&] {
        // The eight shots are in flight together, so they need eight separate projectiles. The
        // Step() after them outlasts their lifetime, leaving them all free for the next wave.
        for (int i = 0; i < 8; ++i) pool->Spawn(Shot(WeaponType::Pistol, {float(i), 1, 0}, {float(i), 1, 5}));
        Step(static_cast<int>(first->lifeTime * 60) + 2);
    };
    wave();
    const int warm = PoolSize();
    for (int i = 0; i < 4; ++i) wave();
    EXPECT_EQ(PoolSize(), warm);
}

TEST_F(ProjectileTest, EnemyShotsFlyAtHalfSpeedAndLevelAtTheMuzzle) {
    Brasswick::Projectile* p = pool->Spawn(Shot(WeaponType::Pistol, {0, 1, 0}, {0, 3, 10}, 10, "EnemyProjectile"));
    ASSERT_NE(p, nullptr);
    EXPECT_FLOAT_EQ(p->modSpeed, p->speed * 0.5f);
    Step(30);
    const glm::vec3 at = p->transform().position();
    EXPECT_NEAR(at.y, 1.0f, 1e-4f);  // aimed 2 above, flies level
    // Thirty frames are 0.5 s, so the shot has covered modSpeed * 0.5, all of it along z. At a
    // speed of 20, modSpeed would be 10 and z about 5.
    EXPECT_NEAR(at.z, p->modSpeed * 0.5f, 0.05f);
    Brasswick::Projectile* q = pool->Spawn(Shot(WeaponType::Pistol, {0, 1, 0}, {0, 1, 10}));
    EXPECT_FLOAT_EQ(q->modSpeed, q->speed);
}

TEST_F(ProjectileTest, BulletHitsOnlyTheFirstUnitOnItsLine) {
    TargetDummy* a = MakeDummy({0, 0, 4}, "Enemy", 10, 1);
    TargetDummy* b = MakeDummy({0, 0, 7}, "Enemy", 10, 2);
    Step();
    // The damage of 12 differs from the dummies' own unit damage of 10, so the value recorded
    // below can only have come from the shot. Dummies do not die, so `a` stays in place and the
    // round itself must stop there.
    pool->Spawn(Shot(WeaponType::Pistol, {0, 1, 0}, {0, 1, 10}, 12));
    Step(60);
    ASSERT_EQ(a->hits.size(), 1u);
    EXPECT_FLOAT_EQ(a->hits[0].damage, 12.0f);
    EXPECT_EQ(a->hits[0].attacker, shooter);
    EXPECT_TRUE(b->hits.empty());
}

TEST_F(ProjectileTest, PiercingRoundHitsEveryUnitOnItsLineOnce) {
    TargetDummy* d[] = {MakeDummy({0, 0, 4}, "Enemy", 10, 1), MakeDummy({0, 0, 8}, "Enemy", 10, 2),
                        MakeDummy({0, 0, 12}, "Enemy", 10, 3)};
    Step();
    pool->Spawn(Shot(WeaponType::Sniper, {0, 1, 0}, {0, 1, 20}, 30));
    Step(60);
    for (auto* t : d) {
        // Exactly one hit matters here, as a round that passes through a unit could otherwise hurt
        // it again on each frame they overlap.
        ASSERT_EQ(t->hits.size(), 1u);
        EXPECT_FLOAT_EQ(t->hits[0].damage, 30.0f);
    }
}

// A rocket's damage comes from its blast at the aimed point, over the blast radius.
TEST_F(ProjectileTest, RocketBlastsAtTheAimedPointWithinItsRadius) {
    TargetDummy* struck = MakeDummy({0, 0, 6}, "Enemy", 10, 1);
    TargetDummy* near = MakeDummy({1.2f, 0, 6.5f}, "Enemy", 10, 2);
    TargetDummy* far = MakeDummy({6, 0, 6}, "Enemy", 10, 3);
    Step();
    // Aimed at the ground under `struck`. From that point `near` is about 1.3 away (1.2 across,
    // 0.5 along) and `far` is 6 away, which puts them on either side of the blast radius.
    Brasswick::Projectile* rocket = pool->Spawn(Shot(WeaponType::RPG, {0, 1, 0}, {0, 0, 6}, 25));
    ASSERT_NE(rocket, nullptr);
    ASSERT_TRUE(rocket->hasBlast());
    Step(40);
    ASSERT_EQ(struck->hits.size(), 1u);  // the blast only, no direct hit on top of it
    EXPECT_FLOAT_EQ(struck->hits[0].damage, 25.0f);
    EXPECT_EQ(near->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());
}

TEST_F(ProjectileTest, GrenadeArcsAndBurstsAtTheAimedPoint) {
    TargetDummy* target = MakeDummy({0, 0, 8}, "Enemy", 10, 1);
    Step();
    Brasswick::Projectile* g = pool->Spawn(Shot(WeaponType::Grenade, {0, 1, 0}, {0, 0, 8}, 18));
    ASSERT_NE(dynamic_cast<Brasswick::Throwable*>(g), nullptr);
    float highest = 0;
    // Stepped one frame at a time because the top of the arc shows only in between. The 45 frames
    // give the grenade 0.75 s to land and burst.
    for (int i = 0; i < 45; ++i) {
        Step();
        // Heights are read only while the grenade is active, so wherever a spent one rests cannot
        // count as the peak.
        if (g->gameObject()->activeSelf()) highest = std::max(highest, g->transform().position().y);
    }
    // The throw starts at height 1 and ends at 0, so a straight path would never rise above 1.
    EXPECT_GT(highest, 2.5f);
    EXPECT_FALSE(g->gameObject()->activeSelf());
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_FLOAT_EQ(target->hits[0].damage, 18.0f);
}

TEST_F(ProjectileTest, BlastHurtsOnlyDuringItsFirstHalfSecond) {
    auto* tmpl = engine::Resources::LoadPrefab("Effects/Blast");
    ASSERT_NE(tmpl, nullptr);
    auto* blast = engine::Instantiate(tmpl)->GetComponent<Brasswick::AfterHitObject>();
    blast->transform().SetPosition({20, 0, 0});
    blast->Init(2.0f, shooter, 9.0f, true, engine::Layers::NameToLayer("PlayerProjectile"));
    Step(36);  // 0.6 s
    // Placed at the very centre of the blast, so only the elapsed time can spare it.
    TargetDummy* late = MakeDummy({20, 0, 0}, "Enemy", 10, 4);
    Step(5);
    EXPECT_TRUE(late->hits.empty());
    EXPECT_FALSE(blast->harmful());

    // The same object is used again, so Init() has to reopen the harmful period. Moving it to x =
    // -20 keeps `late`, at x = 20, out of reach.
    blast->transform().SetPosition({-20, 0, 0});
    blast->Init(2.0f, shooter, 9.0f, true, engine::Layers::NameToLayer("PlayerProjectile"));
    TargetDummy* early = MakeDummy({-20, 0, 0.5f}, "Enemy", 10, 5);
    Step(5);
    ASSERT_EQ(early->hits.size(), 1u);
    EXPECT_TRUE(early->hits[0].isCrit);
    EXPECT_EQ(early->hits[0].attacker, shooter);
}

}  // namespace
}  // namespace weapons_test
