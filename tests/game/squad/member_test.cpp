// Squad members: targets through the real sensor, ranks and stats, dying once, dancing alive.
#include <gtest/gtest.h>

#include "combat/base_component.h"
#include "combat/player_attack_state.h"
#include "combat/player_die_state.h"
#include "combat/player_free_look_state.h"
#include "combat/player_win_state.h"
#include "engine/core/layers.h"
#include "engine/input/keys.h"
#include "engine/physics/sphere_collider.h"
#include "squad_fixture.h"

namespace {

using namespace Brasswick;

// Places enemies and piles around a squad, steps the engine and checks how members choose targets,
// gain strength by rank, die, dance and run. Targets are real colliders on named layers, so a test
// has to step a few frames after placing or moving one before it looks at the member's lists,
// state or weapon. Events and hits act at once, and many checks follow them without a step. Member
// pointers are taken before a hit that may kill, because the squad drops the dying member from its
// list.
class MemberTest : public squad_test::SquadTest {
protected:
    // A unit on the enemy layer with a body collider.
    StateMachine* MakeEnemy(int id, glm::vec3 at) {
        auto* g = engine::GameObject::Create("Enemy" + std::to_string(id));
        // The layer decides which of the member's lists this object ends up in.
        g->SetLayer(engine::Layers::NameToLayer("Enemy"));
        g->transform().SetPosition(at);
        g->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        auto* u = g->AddComponent<StateMachine>();
        // Death events name an enemy by this number, so enemies in one test need different ones.
        u->ID = id;
        return u;
    }
    // Has the same collider as an enemy, but sits on the pile layer and carries only the plain
    // base component, so it is listed as a pile.
    BaseComponent* MakePile(int id, glm::vec3 at) {
        auto* g = engine::GameObject::Create("Pile" + std::to_string(id));
        g->SetLayer(engine::Layers::NameToLayer("Pile"));
        g->transform().SetPosition(at);
        g->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        auto* p = g->AddComponent<BaseComponent>();
        p->ID = id;
        return p;
    }
    PlayerStateMachine* Centre() { return squad->center(); }
};

TEST_F(MemberTest, EnemyWinsOverAPileAndIsShotAt) {
    SaveSquad({1});
    MakeSquad();
    MakePile(1, {0, 0.5f, 2});
    // The enemy is about 5 units away on the ground (3 and 4 along the axes) and the pile only 2,
    // so being nearer does not make the pile win.
    StateMachine* enemy = MakeEnemy(5, {3, 0.5f, 4});
    Step(3);
    PlayerStateMachine* m = Centre();
    ASSERT_EQ(m->listEnemyInRange.size(), 1u);
    ASSERT_EQ(m->listPileInRange.size(), 1u);
    EXPECT_NE(dynamic_cast<PlayerAttackState*>(m->currentState()), nullptr);
    EXPECT_TRUE(m->isAttacking);
    EXPECT_GT(m->ManagerWeapon->shotsAsked(), 0);
    EXPECT_EQ(m->ManagerWeapon->lastTarget(), enemy->transform().position());
}

TEST_F(MemberTest, PileIsShotWhenNoEnemyIsInRange) {
    SaveSquad({1});
    MakeSquad();
    BaseComponent* pile = MakePile(1, {0, 0.5f, 3});
    MakeEnemy(5, {0, 0.5f, 30});  // far outside the range
    Step(3);
    EXPECT_EQ(Centre()->ManagerWeapon->lastTarget(), pile->transform().position());
}

TEST_F(MemberTest, OnATieTheEnemyThatEnteredFirstIsChosen) {
    SaveSquad({1});
    MakeSquad();
    // Both enemies stand 3 units from the centre on opposite sides, so distance cannot decide. The
    // steps before the second one is created fix the order of entry.
    StateMachine* first = MakeEnemy(1, {3, 0.5f, 0});
    Step(2);
    MakeEnemy(2, {-3, 0.5f, 0});
    Step(2);
    ASSERT_EQ(Centre()->listEnemyInRange.size(), 2u);
    EXPECT_EQ(Centre()->ManagerWeapon->lastTarget(), first->transform().position());
}

TEST_F(MemberTest, LeavingAndComingBackTargetsAgain) {
    SaveSquad({1});
    MakeSquad();
    StateMachine* enemy = MakeEnemy(3, {2, 0.5f, 2});
    Step(2);
    ASSERT_EQ(Centre()->listEnemyInRange.size(), 1u);
    // The enemy is moved away, not destroyed, so the list can only empty through the sensor
    // noticing that it left.
    enemy->transform().SetPosition({0, 0.5f, 40});
    Step(2);
    EXPECT_TRUE(Centre()->listEnemyInRange.empty());
    EXPECT_NE(dynamic_cast<PlayerFreeLookState*>(Centre()->currentState()), nullptr);
    EXPECT_FALSE(Centre()->isAttacking);
    EXPECT_FALSE(Centre()->ManagerWeapon->shooting()) << "leaving the attack stops the weapon";
    enemy->transform().SetPosition({1, 0.5f, 1});
    Step(2);
    // A size of exactly one also shows that coming back does not list the enemy twice.
    EXPECT_EQ(Centre()->listEnemyInRange.size(), 1u);
    EXPECT_EQ(Centre()->ManagerWeapon->lastTarget(), enemy->transform().position());
}

TEST_F(MemberTest, ADeadEnemyIsDroppedFromEveryMembersListAtOnce) {
    SaveSquad({1, 2, 2});
    MakeSquad();
    MakeEnemy(7, {0, 0.5f, 3});
    MakeEnemy(8, {1, 0.5f, 3});
    Step(3);
    std::vector<PlayerStateMachine*> all{Centre()};
    for (auto& h : squad->listCharacter) all.push_back(h.Get());
    for (auto* m : all) ASSERT_EQ(m->listEnemyInRange.size(), 2u);
    // The payload is the enemy's ID. Neither enemy object is destroyed and no frame runs before
    // the checks, so the lists must shrink while the event is being raised.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_ENEMY_DIE, 7);
    for (auto* m : all) {
        ASSERT_EQ(m->listEnemyInRange.size(), 1u);
        EXPECT_EQ(m->listEnemyInRange[0]->ID, 8);
    }
}

TEST_F(MemberTest, RankTwoHasTwiceTheHealthAndDamageAndALargerBody) {
    SaveSquad({1, 2});
    MakeSquad();
    PlayerStateMachine* one = Centre();
    PlayerStateMachine* two = squad->listCharacter[0].Get();
    EXPECT_FLOAT_EQ(two->CurrentHp, 2 * one->CurrentHp);
    EXPECT_FLOAT_EQ(two->Damage, 2 * one->Damage);
    // The body scale is 2.0 at rank 1, 2.5 at rank 2 and, in the next test, 3.0 at rank 3.
    EXPECT_FLOAT_EQ(one->Visual->transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(two->Visual->transform().localScale().y, 2.5f);
    ASSERT_NE(two->assets.Get(), nullptr) << "rank 2 wears its extra kit";
    EXPECT_EQ(two->assets->name(), "sa_2");
    EXPECT_EQ(one->assets.Get(), nullptr);
}

TEST_F(MemberTest, RankThreeIsLargerStillWithItsOwnKitAndOldKitIsReplaced) {
    SaveSquad({2});
    MakeSquad();
    PlayerStateMachine* c = Centre();
    // Held as a handle so that it turns false when the old kit is destroyed; a plain pointer could
    // not show that.
    engine::Handle<engine::GameObject> rank2Kit = c->assets;
    ASSERT_TRUE(rank2Kit);
    c->AscendPlayer(3, BotType::NONE);
    Step();
    EXPECT_FALSE(rank2Kit) << "the previous rank's kit is removed";
    ASSERT_NE(c->assets.Get(), nullptr);
    EXPECT_EQ(c->assets->name(), "sa_3");
    EXPECT_FLOAT_EQ(c->Visual->transform().localScale().x, 3.0f);
    // The crest rides on the head bone.
    engine::Transform* crest = c->assets->transform().FindDeep("Crest");
    engine::Transform* head = c->RootMotion->transform().FindDeep("Head");
    ASSERT_NE(crest, nullptr);
    ASSERT_NE(head, nullptr);
    // Another frame lets the animation pose the skeleton with the new kit attached before
    // positions are compared.
    Step();
    // The crest's parent is compared, not the crest itself, so an offset of the crest from its
    // bone does not matter.
    EXPECT_LT(glm::length(crest->parent()->position() - head->position()), 1e-3f);
}

TEST_F(MemberTest, HardBotsHaveATenthMoreHealthAndDamage) {
    DataUseInGame::gameData()->hpScale = 1.5f;
    DataUseInGame::gameData()->damageScale = 1.2f;
    // The bot factor multiplies the saved scale: 1.1 times 1.5 gives 1.65 for Hard, and 0.9 times
    // 1.5 gives 1.35 for Easy. Normal and NONE return the saved scale as it is.
    EXPECT_FLOAT_EQ(PlayerStateMachine::GetBotHpLevel(BotType::Hard), 1.1f * 1.5f);
    EXPECT_FLOAT_EQ(PlayerStateMachine::GetBotDamageLevel(BotType::Hard), 1.1f * 1.2f);
    EXPECT_FLOAT_EQ(PlayerStateMachine::GetBotHpLevel(BotType::Easy), 0.9f * 1.5f);
    EXPECT_FLOAT_EQ(PlayerStateMachine::GetBotHpLevel(BotType::Normal), 1.5f);
    EXPECT_FLOAT_EQ(PlayerStateMachine::GetBotHpLevel(BotType::NONE), 1.5f);
}

TEST_F(MemberTest, HardMemberSetUpHasATenthMoreThanAPlainOne) {
    SaveSquad({1});
    MakeSquad();
    PlayerStateMachine* c = Centre();
    const float hp = c->CurrentHp, dmg = c->Damage;
    // The rank stays at 1, so the whole difference from the values read above comes from the bot
    // type.
    c->AscendPlayer(1, BotType::Hard);
    EXPECT_FLOAT_EQ(c->CurrentHp, 1.1f * hp);
    EXPECT_FLOAT_EQ(c->Damage, 1.1f * dmg);
}

TEST_F(MemberTest, LosingTheLastHealthDiesOnceAndLeaves1Point3SecondsLater) {
    SaveSquad({1, 2});
    MakeSquad();
    PlayerStateMachine* m = squad->listCharacter[0].Get();
    std::vector<PlayerStateMachine*> dead;
    ManagerEvent::RegEvent(EventCMD::EVENT_PLAYER_DIE, nullptr, [&](const EventPayload& p) {
        // The pointer form of any_cast gives null for another payload type instead of throwing, so
        // only payloads that hold a member are recorded.
        if (auto* const* d = std::any_cast<PlayerStateMachine*>(&p)) dead.push_back(*d);
    });
    // Leaves exactly 1 health, so the next hit of 1 lands on zero and shows that zero already
    // counts as dead.
    m->Hit(m->CurrentHp - 1, nullptr, false);
    EXPECT_TRUE(dead.empty());
    m->Hit(1, nullptr, false);
    ASSERT_EQ(dead, (std::vector<PlayerStateMachine*>{m}));
    EXPECT_NE(dynamic_cast<PlayerDieState*>(m->currentState()), nullptr);
    EXPECT_FALSE(m->Agent->enabled());
    EXPECT_FALSE(m->Col->enabled());
    EXPECT_TRUE(squad->listCharacter.empty()) << "the squad lets it go";
    // At 60 frames a second, 72 frames stop just short of 1.3 s; the 12 more below make 84 frames,
    // or 1.4 s, just past it.
    Step(72);  // 1.2 s
    EXPECT_TRUE(m->gameObject()->activeSelf());
    Step(12);
    EXPECT_FALSE(m->gameObject()->activeSelf()) << "back in the pool";
}

TEST_F(MemberTest, HitsOnADyingMemberStartNoSecondDeath) {
    SaveSquad({1, 2, 2});
    MakeSquad();
    PlayerStateMachine* m = squad->listCharacter[0].Get();
    int* deaths = Count(EventCMD::EVENT_PLAYER_DIE);
    m->Hit(100000, nullptr, false);
    // Keeping the state's address shows a restart, since entering death again would put a new
    // state object in its place.
    State* dying = m->currentState();
    const float hpAtDeath = m->CurrentHp;
    m->Hit(50, nullptr, false);
    m->Hit(50, nullptr, false);
    EXPECT_EQ(*deaths, 1);
    EXPECT_EQ(m->currentState(), dying) << "the death is not restarted";
    EXPECT_FLOAT_EQ(m->CurrentHp, hpAtDeath);
    EXPECT_EQ(squad->listCharacter.size(), 1u) << "no second member is removed";
}

TEST_F(MemberTest, OnVictoryTheLivingDanceAndTheFallenStayDown) {
    SaveSquad({1, 2, 2});
    MakeSquad();
    PlayerStateMachine* fallen = squad->listCharacter[0].Get();
    // Must be read before the hit below: once the first member is dropped from the list, index 1
    // no longer leads to this one.
    PlayerStateMachine* alive = squad->listCharacter[1].Get();
    fallen->Hit(100000, nullptr, false);
    // The payload tells whether the level was won; the next test raises the same event with false
    // and expects no dance.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, true);
    EXPECT_NE(dynamic_cast<PlayerWinState*>(alive->currentState()), nullptr);
    EXPECT_NE(dynamic_cast<PlayerWinState*>(Centre()->currentState()), nullptr);
    EXPECT_EQ(alive->currentLowerAnim, AnimType::Dance);
    EXPECT_NE(dynamic_cast<PlayerDieState*>(fallen->currentState()), nullptr);
    EXPECT_EQ(fallen->currentLowerAnim, AnimType::Die);
}

TEST_F(MemberTest, ALostGameMakesNobodyDance) {
    SaveSquad({1, 2});
    MakeSquad();
    ManagerEvent::RaiseEvent(EventCMD::EVENT_GAME_OVER, false);
    EXPECT_EQ(dynamic_cast<PlayerWinState*>(Centre()->currentState()), nullptr);
}

TEST_F(MemberTest, AnAxeMemberRunsWithTheZombieRunOnBothLayers) {
    SaveSquad({1});
    MakeSquad();
    PlayerStateMachine* axe = squad->AddAlly(WeaponType::Axe, 0, 1);
    auto* stick = engine::GameObject::Create("Stick")->AddComponent<engine::FloatingJoystick>();
    squad->joystick = stick;
    // The key stays down until it is fed as released, so the stick is pushed during all 30 frames.
    engine::Input::FeedKey(engine::Key::D, true);
    Step(30);
    EXPECT_EQ(axe->currentUpperAnim, AnimType::Run);
    EXPECT_EQ(axe->currentLowerAnim, AnimType::Run);
    EXPECT_EQ(axe->Animator->GetCurrentStateName(0), "zombie_run");
    EXPECT_EQ(axe->Animator->GetCurrentStateName(1), "zombie_run");
    // The centre moves under the same stick with the ordinary run, so the zombie run comes from
    // the axe and not from the movement.
    EXPECT_EQ(Centre()->Animator->GetCurrentStateName(1), "run");
}

TEST_F(MemberTest, MembersTurnToFaceTheirTarget) {
    SaveSquad({1});
    MakeSquad();
    MakeEnemy(4, {6, 0.5f, 0});
    // The turn takes time, so a full second passes before the direction is read. The enemy lies
    // along +x, and 0.95 allows about 18 degrees of error.
    Step(60);
    const glm::vec3 forward = Centre()->Visual->transform().forward();
    EXPECT_GT(forward.x, 0.95f) << forward.x << "," << forward.z;
}

TEST_F(MemberTest, ComputerSquadMembersRunAlongTheirPathAndStopAtTheSlot) {
    SaveSquad({1, 2});
    MakeSquad();
    squad->isMainPlayer = false;  // as the computer-driven squads are
    PlayerStateMachine* m = squad->listCharacter[0].Get();
    // Moving the anchor 12 units away puts the member's slot out of reach, so it has to walk
    // there. After 10 frames it is still running; 240 more, or 4 s, are enough to arrive and go
    // idle.
    squad->transform().SetPosition({-12, 0, 0});
    Step(10);
    EXPECT_EQ(m->currentLowerAnim, AnimType::Run);
    EXPECT_EQ(m->currentUpperAnim, AnimType::Run);
    EXPECT_LT(m->Visual->transform().forward().x, -0.5f) << "turned towards where it walks";
    Step(240);
    EXPECT_EQ(m->currentLowerAnim, AnimType::Idle);
}

}  // namespace
