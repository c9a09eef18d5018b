// The shipped enemy documents: templates, the 28 alphabet bodies with the state names the code
// asks for, the group template wired into every level spawner, and contact damage.
#include <gtest/gtest.h>

#include <filesystem>

#include "combat/player_state_machine.h"
#include "combat/manager_animator.h"
#include "enemies/alphabet_names.h"
#include "enemies/enemy_self_damage.h"
#include "enemies/enemy_targeter.h"
#include "enemies_fixture.h"
#include "engine/core/layers.h"
#include "engine/physics/capsule_collider.h"
#include "levels/manager_enemy_mob.h"

namespace {

using namespace enemies_test;

using EnemyContentTest = EnemiesTest;

// State names are plain strings shared by code and content, so a renamed state would otherwise
// surface only when an enemy asks for it. This compares both sides for each body.
TEST_F(EnemyContentTest, EveryAlphabetBodyLoadsWithAnAnimatorThatKnowsItsStates) {
    EmptyScene();
    // The values 1 to 28 are the 25 letters without J plus CAT, TOILET and SPEAKER. A new body
    // needs a higher upper bound here.
    for (int v = 1; v <= 28; ++v) {
        const auto type = static_cast<BodyType>(v);
        const std::string name(AlphabetNames::BodyName(type));
        SCOPED_TRACE(name);
        engine::GameObject* t = engine::Resources::LoadPrefab("AlphabetBody/" + name + "_New");
        ASSERT_NE(t, nullptr);
        auto* body = engine::Instantiate(t)->GetComponent<EnemyAlphaBetBody>();
        ASSERT_NE(body, nullptr);
        ASSERT_NE(body->animator.Get(), nullptr);
        Step();
        engine::Animator& a = *body->animator;
        // The speaker is checked against the soldier's names on two layers; the other bodies use
        // only layer 0.
        if (type == BodyType::SPEAKER) {
            EXPECT_EQ(a.layerCount(), 2);
            for (AnimType anim : {AnimType::Idle, AnimType::Run, AnimType::Shoot, AnimType::Die}) {
                EXPECT_TRUE(a.HasState(ManagerAnimator::GetUpperAnim(anim, WeaponType::Pistol), 0));
                // The legs have no shooting pose: that request names nothing.
                const std::string lower = ManagerAnimator::GetLowerAnim(anim, WeaponType::Pistol);
                if (!lower.empty()) {
                    EXPECT_TRUE(a.HasState(lower, 1)) << lower;
                }
            }
        } else {
            for (AnimType anim : {AnimType::Idle, AnimType::Run, AnimType::Shoot, AnimType::Die})
                EXPECT_TRUE(a.HasState(AlphabetNames::AnimName(type, anim), 0)) << AlphabetNames::AnimName(type, anim);
        }
        // Shaped like its name: a letter, a cat, a toilet or a speaker of its own.
        std::vector<engine::MeshRenderer*> parts;
        body->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(parts);
        // A lower bound, not an exact count, so a body may gain parts without breaking the test.
        EXPECT_GE(parts.size(), 6u);
    }
    EXPECT_FALSE(LoggedError("unknown"));
}

// The unit and its targeter sit on different layers, so the sensing shape can be told apart from
// the body that gets hit.
TEST_F(EnemyContentTest, TemplatesAreOnTheEnemyLayerAndSenseWithTheEnemySensorLayer) {
    EmptyScene();
    for (const char* path : {"Units/Enemy", "Units/EnemyAlphabet"}) {
        SCOPED_TRACE(path);
        EnemyStateMachine* e = Spawn(path, {0, 0, 5});
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->gameObject()->layer(), engine::Layers::NameToLayer("Enemy"));
        ASSERT_NE(e->Targeter.Get(), nullptr);
        EXPECT_EQ(e->Targeter->gameObject()->layer(), engine::Layers::NameToLayer("EnemySensor"));
        EXPECT_NE(e->Col.Get(), nullptr);
        EXPECT_NE(e->Agent.Get(), nullptr);
        EXPECT_NE(e->Animator.Get(), nullptr);
        EXPECT_FALSE(e->listTextDamage.empty());
        EXPECT_NE(e->psCrit.Get(), nullptr);
        EXPECT_GT(e->BaseHp, 0);
        EXPECT_GT(e->BaseDamage, 0);
        EXPECT_GT(e->BaseSpeed, 0);
    }
    // Spawn returns the base type here, so the cast proves that the alphabet template carries the
    // derived component. A failed spawn gives null and fails as well.
    EXPECT_NE(dynamic_cast<EnemyAlphabetStateMachine*>(Spawn("Units/EnemyAlphabet", {2, 0, 5})), nullptr);
}

TEST_F(EnemyContentTest, ThePlainEnemyReadsAsAFoeRedJacketDarkTrousers) {
    EmptyScene();
    EnemyStateMachine* e = SpawnPlain({0, 0, 5});
    engine::Transform* torso = e->transform().FindDeep("Torso_Body");
    engine::Transform* legs = e->transform().FindDeep("LegL_Body");
    ASSERT_NE(torso, nullptr);
    ASSERT_NE(legs, nullptr);
    const engine::Color jacket = torso->gameObject()->GetComponent<engine::MeshRenderer>()->effectiveMaterial()->baseColor;
    const engine::Color trousers = legs->gameObject()->GetComponent<engine::MeshRenderer>()->effectiveMaterial()->baseColor;
    // The jacket is compared with the constant the code uses, so the authored material and
    // kSpawnColor must change together.
    EXPECT_EQ(jacket, EnemyStateMachine::kSpawnColor);
    EXPECT_LT(trousers.r, 0.5f);
}

TEST_F(EnemyContentTest, EveryLevelSpawnerCopiesTheGroupTemplateWithBothPools) {
    EmptyScene();
    int spawners = 0;
    // Walks the real content folder, so a newly added level is checked without touching this test.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(BRASSWICK_TEST_CONTENT_DIR) / "Map")) {
        const std::string name = entry.path().stem().string();
        // rfind with position 0 is a prefix test: documents whose names start with mapGold or
        // mapRaid are skipped.
        if (name.rfind("mapGold", 0) == 0 || name.rfind("mapRaid", 0) == 0) continue;
        SCOPED_TRACE(name);
        engine::GameObject* level = engine::Resources::LoadPrefab("Map/" + name);
        ASSERT_NE(level, nullptr);
        auto* spawner = level->GetComponentInChildren<ManagerEnemyMob>(true);
        // An assertion leaves the whole test, so the first level without a spawner also ends the
        // check of the levels after it.
        ASSERT_NE(spawner, nullptr);
        ++spawners;
        ASSERT_EQ(spawner->listEnemyMob.size(), 1u);
        EnemyMob* group = spawner->listEnemyMob[0].Get();
        ASSERT_NE(group, nullptr);
        ASSERT_EQ(group->listEnemy.size(), 1u);
        ASSERT_EQ(group->listEnemyAlphabet.size(), 1u);
        EXPECT_NE(group->listEnemy[0].Get(), nullptr);
        EXPECT_NE(group->listEnemyAlphabet[0].Get(), nullptr);
        // Each authored enemy needs a position of its own; spare positions are allowed.
        EXPECT_GE(spawner->listEnemyPosition.size(), static_cast<size_t>(spawner->TotalEnemies()));
    }
    // Without this the loop could pass by finding few levels or none.
    EXPECT_GE(spawners, 19);
}

TEST_F(EnemyContentTest, ALevelSpawnerSpawnsEveryAuthoredEnemyOnTheMesh) {
    EmptyScene();
    engine::GameObject* level = engine::Instantiate(engine::Resources::LoadPrefab("Map/map4"));
    Step();
    auto* spawner = level->GetComponentInChildren<ManagerEnemyMob>(true);
    ASSERT_NE(spawner, nullptr);
    // Starts at -1, which no real count equals, so an event that never arrives fails the
    // comparison.
    int total = -1;
    // Registered before Init because the event is expected during that call: the total is compared
    // right after it with no frame in between.
    ManagerEvent::RegEvent(EventCMD::EVENT_DONE_SPWAN_ENEMY, nullptr, [&](const EventPayload& p) { total = *PayloadAs<int>(p); });
    spawner->gameObject()->SetActive(true);
    spawner->Init();
    EXPECT_EQ(total, spawner->TotalEnemies());
    std::vector<EnemyStateMachine*> enemies;
    spawner->gameObject()->GetComponentsInChildren<EnemyStateMachine>(enemies);
    // Counts the units really present below the spawner, so the announced total can't merely
    // repeat the authored number.
    EXPECT_EQ(static_cast<int>(enemies.size()), total);
    for (EnemyStateMachine* e : enemies) {
        EXPECT_EQ(StateOf(e), "EnemyIdleState");
        EXPECT_NE(e->Animator.Get(), nullptr);
    }
    // This message appears when a letter falls back to the soldier, so its absence means the
    // letters placed in this level found their bodies.
    EXPECT_FALSE(LoggedError("keeps the plain body"));
}

// A boss-like body 1 m from the origin whose contact capsule deals 7 and starts switched off.
EnemySelfDamage* MakeContactDamage() {
    auto* g = engine::GameObject::Create("Boss");
    g->SetLayer(engine::Layers::NameToLayer("EnemySensor"));
    // At 1 m distance with a radius of 2.5, a member standing at the origin is well inside the
    // capsule.
    g->transform().SetPosition({0, 0, 1});
    auto* capsule = g->AddComponent<engine::CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->center = {0, 1, 0};
    capsule->SetEnabled(false);
    auto* contact = g->AddComponent<EnemySelfDamage>();
    // Set before Init, which applies the radius to this collider.
    contact->col = capsule;
    contact->Init(7, 2.5f, nullptr);
    return contact;
}

// One attack costs a member 7 health however long the overlap lasts, and the next attack may hit
// the same member again: 100, 93, 86.
TEST_F(EnemyContentTest, SpinAttackHitsAMemberInsideOnceOnly) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    member->CurrentHp = 100;
    EnemySelfDamage* contact = MakeContactDamage();
    engine::CapsuleCollider* capsule = contact->col.Get();
    EXPECT_FLOAT_EQ(capsule->radius, 2.5f);
    Step();
    EXPECT_FLOAT_EQ(member->CurrentHp, 100);  // off until the attack
    contact->SpinAttack();
    // Several frames pass on purpose. Damage dealt on each of the five would leave 65 instead of
    // 93.
    Step(5);
    EXPECT_FLOAT_EQ(member->CurrentHp, 93);
    // The attack switches the capsule off by itself; the caller has nothing to reset.
    EXPECT_FALSE(capsule->enabled());
    contact->SpinAttack();
    Step(5);
    EXPECT_FLOAT_EQ(member->CurrentHp, 86);
}

// A boss swings from its own frame: the blow must still meet the members inside, once.
class SwingInUpdate : public engine::Component {
public:
    engine::Handle<EnemySelfDamage> contact;
    int swings = 0;
    void Update() override {
        // The counter drops on each frame, even below zero. Set to 1, it lets a single frame swing
        // and then blocks the following ones.
        if (swings-- <= 0) return;
        if (EnemySelfDamage* c = contact.Get()) c->SpinAttack();
    }
};

// Here the attack begins in the middle of a frame, from a component's Update, and not between two
// steps. The capsule must stay on long enough for the overlap to be noticed, yet still deal only
// one blow.
TEST_F(EnemyContentTest, SpinAttackCalledInsideAFrameStillHitsOnce) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    member->CurrentHp = 100;
    EnemySelfDamage* contact = MakeContactDamage();
    engine::CapsuleCollider* capsule = contact->col.Get();
    auto* swing = contact->gameObject()->AddComponent<SwingInUpdate>();
    swing->contact = contact;
    Step();
    // Set after a first frame without a swing, so the attack falls into the first of the ten
    // frames below.
    swing->swings = 1;
    Step(10);
    EXPECT_FLOAT_EQ(member->CurrentHp, 93);
    EXPECT_FALSE(capsule->enabled());
}

}  // namespace
