// Enemy groups: spawning from the level's spawner, IDs across groups, the two alerts and their
// rules, and spawn points that run short.
#include <gtest/gtest.h>

#include "combat/player_state_machine.h"
#include "enemies_fixture.h"
#include "levels/manager_enemy_mob.h"

namespace {

using namespace enemies_test;

// Tests use it in two ways: SpawnGroup fills one group directly, while MakeSpawner builds the
// level's spawner, which makes its own groups when the test calls Init.
class EnemyGroupTest : public EnemiesTest {
protected:
    // A group of `n` plain enemies spread across z = 40 (out of the member's sight).
    EnemyMob* SpawnGroup(int n, int id = 0, int fromId = 0) {
        EnemyMob* mob = MakeGroup();
        // Default data entries, one per enemy. Positions start at x = -4 and go up by 2, so a
        // group of three stands at -4, -2 and 0.
        std::vector<EnemyData> data(static_cast<size_t>(n));
        std::vector<glm::vec3> at;
        for (int i = 0; i < n; ++i) at.push_back({-4.0f + 2.0f * static_cast<float>(i), 0, 40});
        // Init takes the last ID already used first and the group's ID second, the reverse of this
        // helper's parameters. With fromId 3 the first enemy gets ID 4. EXPECT is used because
        // ASSERT cannot return from a function that has a result.
        EXPECT_EQ(mob->Init(fromId, id, data, at), n);
        return mob;
    }
    // The states come in spawn order, so comparing with a literal list also checks which enemy is
    // in which state.
    static std::vector<std::string> States(const EnemyMob& mob) {
        std::vector<std::string> out;
        for (auto& h : mob.listEnemyObject) out.push_back(StateOf(h.Get()));
        return out;
    }
    // A spawner in the scene with spawn points at z = 40, 42 ...
    ManagerEnemyMob* MakeSpawner(const std::vector<int>& groupSizes, int points) {
        auto* g = engine::GameObject::Create("EnemyGroups");
        auto* m = g->AddComponent<ManagerEnemyMob>();
        m->listEnemyMob.emplace_back(engine::Resources::LoadPrefab("Units/EnemyMob")->GetComponent<EnemyMob>());
        // One data list per group, and the length of that list is the number of enemies the group
        // asks for.
        for (int s : groupSizes) m->listEnemyMobData.push_back({std::vector<EnemyData>(static_cast<size_t>(s))});
        for (int i = 0; i < points; ++i) {
            auto* p = engine::GameObject::Create("Spawn" + std::to_string(i));
            p->transform().SetParent(&g->transform());
            // Five points to a row, 2 units apart in both directions. Point 7, for example, is
            // column 2 of row 1, at x = 0 and z = 42.
            p->transform().SetPosition({static_cast<float>(i % 5) * 2.0f - 4.0f, 0, 40.0f + 2.0f * static_cast<float>(i / 5)});
            m->listEnemyPosition.emplace_back(p);
        }
        // Registered here, before the test calls Init, so the total raised during spawning is not
        // missed. A payload of another type is skipped.
        ManagerEvent::RegEvent(EventCMD::EVENT_DONE_SPWAN_ENEMY, nullptr, [this](const EventPayload& p) {
            if (const int* n = PayloadAs<int>(p)) spawnedTotals.push_back(*n);
        });
        return m;
    }
    static std::vector<int> Ids(const ManagerEnemyMob& m) {
        std::vector<int> ids;
        std::vector<EnemyMob*> mobs;
        m.gameObject()->GetComponentsInChildren<EnemyMob>(mobs);
        // Sorted by group ID so that the result does not depend on the order in which the
        // hierarchy returns the groups.
        std::sort(mobs.begin(), mobs.end(), [](EnemyMob* a, EnemyMob* b) { return a->ID < b->ID; });
        for (EnemyMob* mob : mobs)
            for (auto& h : mob->listEnemyObject) ids.push_back(h->ID * 100 + h->MobID);
        // Packs both IDs into one number: 602 is enemy 6 of group 2. This stays unambiguous while
        // group IDs are from 0 to 99.
        return ids;
    }
    std::vector<int> spawnedTotals;
};

TEST_F(EnemyGroupTest, TheSpawnerNumbersEnemiesAcrossGroupsAndReportsTheTotal) {
    EmptyScene();
    ManagerEnemyMob* m = MakeSpawner({3, 2, 4}, 9);
    m->Init();
    // id * 100 + group: IDs 1..9 in spawn order, groups 0, 1, 2.
    EXPECT_EQ(Ids(*m), (std::vector<int>{100, 200, 300, 401, 501, 602, 702, 802, 902}));
    EXPECT_EQ(spawnedTotals, std::vector<int>{9});
    // The counter ends on the last ID handed out, not on the next free one.
    EXPECT_EQ(m->currentEnemyIDs, 9);
    EXPECT_FALSE(LoggedError("spawn points"));
}

TEST_F(EnemyGroupTest, TooFewSpawnPointsSpawnWhatFitsAndLogTheShortfall) {
    EmptyScene();
    // Seven enemies are wanted and there are five points. Group 0 takes three, group 1 gets the
    // remaining two of its four, and the shortfall of 2 is what the log must name.
    ManagerEnemyMob* m = MakeSpawner({3, 4}, 5);
    m->Init();
    EXPECT_EQ(Ids(*m), (std::vector<int>{100, 200, 300, 401, 501}));
    // The level counts the enemies that exist, so it can still be won.
    EXPECT_EQ(spawnedTotals, std::vector<int>{5});
    EXPECT_TRUE(LoggedError("2 not spawned"));
}

TEST_F(EnemyGroupTest, AGroupWithTooFewPointsOfItsOwnSpawnsWhatFits) {
    EmptyScene();
    EnemyMob* mob = MakeGroup();
    std::vector<EnemyData> data(4);
    // Here the group is called without a spawner, so it must limit itself to its two points and
    // return how many it really placed.
    EXPECT_EQ(mob->Init(0, 3, data, {{0, 0, 40}, {2, 0, 40}}), 2);
    EXPECT_EQ(mob->listEnemyObject.size(), 2u);
    EXPECT_TRUE(LoggedError("2 not spawned"));
}

TEST_F(EnemyGroupTest, SpawningAgainReusesThePooledEnemiesAndForgetsTheOldOnes) {
    EmptyScene();
    EnemyMob* mob = SpawnGroup(3);
    // Plain pointers are kept to compare identity: the second Init must hand back the same three
    // objects in the same order.
    std::vector<EnemyStateMachine*> first;
    for (auto& h : mob->listEnemyObject) first.push_back(h.Get());
    SpawnGroup(0);  // another group, unrelated
    std::vector<EnemyData> data(3);
    // Numbering continues from 10, so the reused enemies become 11, 12 and 13.
    mob->Init(10, 0, data, {{0, 0, 40}, {2, 0, 40}, {4, 0, 40}});
    ASSERT_EQ(mob->listEnemyObject.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(mob->listEnemyObject[i].Get(), first[i]);
        EXPECT_EQ(mob->listEnemyObject[i]->ID, 11 + static_cast<int>(i));
    }
    EXPECT_FLOAT_EQ(mob->listEnemyObject[0]->transform().localEulerAngles().y, 180.0f);
}

TEST_F(EnemyGroupTest, AFoundMemberAlertsTheWholeGroupInSpawnOrder) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    EnemyMob* mob = SpawnGroup(3, 4);
    EnemyMob* other = SpawnGroup(2, 5, 3);
    // Raised by hand, since the group stands too far away to see the member. The payload is enemy
    // ID, member and group ID, and the last one selects group 4. No step follows, so the change to
    // chasing has to happen inside this call.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_FOUND_PLAYER, PlayerFoundData{1, member, 4});
    EXPECT_EQ(States(*mob), (std::vector<std::string>{"EnemyChasingState", "EnemyChasingState", "EnemyChasingState"}));
    for (auto& h : mob->listEnemyObject) EXPECT_EQ(h->target.Get(), member);
    EXPECT_EQ(States(*other), (std::vector<std::string>{"EnemyIdleState", "EnemyIdleState"}));
}

TEST_F(EnemyGroupTest, TheAlertStopsAtTheFirstDeadMember) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    EnemyMob* mob = SpawnGroup(3);
    // Kills the middle enemy. The attacker is null, so this hit does not use up the group's hit
    // alert or set anyone chasing.
    mob->listEnemyObject[1]->Hit(1e6f, nullptr, false);
    ManagerEvent::RaiseEvent(EventCMD::EVENT_FOUND_PLAYER, PlayerFoundData{1, member, 0});
    // The alert walks the list from the front and ends at the dead second enemy, so the third is
    // never reached although it is alive.
    EXPECT_EQ(States(*mob), (std::vector<std::string>{"EnemyChasingState", "EnemyDieState", "EnemyIdleState"}));

    // With the first one dead, later detections reach nobody.
    EnemyMob* second = SpawnGroup(3, 1, 3);
    second->listEnemyObject[0]->Hit(1e6f, nullptr, false);
    // The second group holds IDs 4, 5 and 6. The finder, 5, is alive, yet even it is not alerted,
    // because the walk ends at the dead first enemy.
    ManagerEvent::RaiseEvent(EventCMD::EVENT_FOUND_PLAYER, PlayerFoundData{5, member, 1});
    EXPECT_EQ(States(*second), (std::vector<std::string>{"EnemyDieState", "EnemyIdleState", "EnemyIdleState"}));
}

TEST_F(EnemyGroupTest, AHitBySquadMemberAlertsTheGroupOncePerInit) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    EnemyMob* mob = SpawnGroup(3);
    // Enough health for the enemies to outlive the hits, so a death does not get in the way of the
    // state checks.
    for (auto& h : mob->listEnemyObject) h->CurrentHp = 1000;
    // The last enemy is hit, so the alert must also reach those before it in the list. The
    // attacker becomes the target of all three.
    mob->listEnemyObject[2]->Hit(1, member, false);
    EXPECT_TRUE(mob->isTrigger);
    EXPECT_EQ(States(*mob), (std::vector<std::string>{"EnemyChasingState", "EnemyChasingState", "EnemyChasingState"}));
    for (auto& h : mob->listEnemyObject) EXPECT_EQ(h->target.Get(), member);

    // Back to idle by hand: a second hit must not force them to chase again.
    for (auto& h : mob->listEnemyObject) {
        // Target lists are cleared along with the state, so a later chase could only come from a
        // new alert. isTrigger is not touched here.
        h->listTarget.clear();
        h->target = nullptr;
        h->GoIdle();
    }
    mob->listEnemyObject[0]->Hit(1, member, false);
    EXPECT_EQ(States(*mob), (std::vector<std::string>{"EnemyIdleState", "EnemyIdleState", "EnemyIdleState"}));

    // A new Init arms the alert again.
    std::vector<EnemyData> data(3);
    mob->Init(0, 0, data, {{-2, 0, 40}, {0, 0, 40}, {2, 0, 40}});
    EXPECT_FALSE(mob->isTrigger);
    mob->listEnemyObject[0]->Hit(1, member, false);
    // Enemy 0 was hit but enemy 2 is checked, which shows that the whole group was alerted again
    // and not just the one that was struck.
    EXPECT_EQ(States(*mob)[2], "EnemyChasingState");
}

TEST_F(EnemyGroupTest, AHitFromSomethingNotASquadMemberDoesNotAlertTheGroup) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    EnemyMob* mob = SpawnGroup(2);
    EnemyStateMachine* bystander = SpawnPlain({10, 0, 40}, 50);
    for (auto& h : mob->listEnemyObject) h->CurrentHp = 1000;
    mob->listEnemyObject[0]->Hit(1, bystander, false);  // an enemy's splash
    mob->listEnemyObject[0]->Hit(1, nullptr, false);    // an attacker already gone
    EXPECT_FALSE(mob->isTrigger);
    EXPECT_EQ(States(*mob), (std::vector<std::string>{"EnemyIdleState", "EnemyIdleState"}));
    // The one alert is still there for the squad.
    mob->listEnemyObject[1]->Hit(1, member, false);
    // The two earlier hits must not have spent the alert. Had either set isTrigger, the group
    // would ignore this first real hit from the squad.
    EXPECT_TRUE(mob->isTrigger);
    EXPECT_EQ(States(*mob), (std::vector<std::string>{"EnemyChasingState", "EnemyChasingState"}));
}

TEST_F(EnemyGroupTest, AHitOnAnotherGroupsEnemyDoesNotAlertThisOne) {
    PlayerStateMachine* member = MakeMember({0, 0, 0});
    EnemyMob* mob = SpawnGroup(2, 0);
    // IDs continue from 2, so this group's enemies are 3 and 4 and do not clash with the first
    // group's 1 and 2.
    EnemyMob* other = SpawnGroup(2, 1, 2);
    for (auto& h : other->listEnemyObject) h->CurrentHp = 1000;
    other->listEnemyObject[0]->Hit(1, member, false);
    // The flag belongs to each group separately: one group's alert neither sets nor uses up
    // another's.
    EXPECT_FALSE(mob->isTrigger);
    EXPECT_EQ(States(*mob), (std::vector<std::string>{"EnemyIdleState", "EnemyIdleState"}));
    EXPECT_TRUE(other->isTrigger);
}

}  // namespace
