// The authored enemy numbers against a new player's squad: the placed groups and final waves of
// the first three levels, fought one after another at the player level each is played at, by one
// starting member and the ally the level hands out. The squad must come through, hurt.
#include <gtest/gtest.h>

#include "combat/player_state_machine.h"
#include "enemies/enemy_targeter.h"
#include "enemies_fixture.h"
#include "levels/manager_enemy_mob.h"
#include "levels/manager_final_fight.h"

namespace {

using namespace enemies_test;

struct LevelCase {
    const char* map;
    int userLevel;
};

class EnemyBalanceTest : public EnemiesTest, public ::testing::WithParamInterface<LevelCase> {
protected:
    float SquadHp() const {
        float hp = 0;
        for (PlayerStateMachine* m : Members()) hp += std::max(0.0f, m->CurrentHp);
        return hp;
    }
    std::vector<PlayerStateMachine*> Members() const {
        std::vector<PlayerStateMachine*> out;
        if (PlayerStateMachine* c = squad->centerCharacter.Get(); c && !c->isDying()) out.push_back(c);
        for (auto& h : squad->listCharacter)
            if (PlayerStateMachine* m = h.Get(); m && !m->isDying()) out.push_back(m);
        return out;
    }
    // As a player would: walk the squad towards the nearest enemy until it is well inside the
    // members' range, then stand and fight.
    void Steer(const EnemyMob& mob) {
        PlayerStateMachine* c = squad->centerCharacter.Get();
        const glm::vec3 from = squad->transform().position();
        const EnemyStateMachine* nearest = nullptr;
        float best = 0;
        for (auto& h : mob.listEnemyObject) {
            if (!h || h->isDead) continue;
            const float d = glm::length(h->transform().position() - from);
            if (!nearest || d < best) nearest = h.Get(), best = d;
        }
        if (!nearest || !c || best < kEngageDistance) return;
        const glm::vec3 step = glm::normalize(nearest->transform().position() - from) * squad->mobMovementSpeed / 60.0f;
        squad->transform().SetPosition(from + glm::vec3(step.x, 0, step.z));
    }
    static constexpr float kEngageDistance = 6.0f;

    // Fights one group spawned just inside its sight; false when the squad fell.
    bool Fight(EnemyMob& mob, const std::vector<EnemyData>& enemies, int& nextId, float triggerRange) {
        std::vector<glm::vec3> at;
        for (size_t i = 0; i < enemies.size(); ++i)
            at.push_back({-3.0f + 1.6f * static_cast<float>(i % 5), 0, 9.5f + 1.6f * static_cast<float>(i / 5)});
        const int n = mob.Init(nextId, 0, enemies, at);
        nextId += n;
        if (triggerRange > EnemyMob::kTriggerRange)
            for (auto& h : mob.listEnemyObject) h->TriggerRange = triggerRange, h->Targeter->Init(h.Get());
        for (int frame = 0; frame < 60 * 90; ++frame) {
            Steer(mob);
            Step();
            bool anyAlive = false;
            for (auto& h : mob.listEnemyObject) anyAlive |= h && !h->isDead;
            if (!anyAlive) {
                if (getenv("BALANCE_TRACE")) std::printf("  fight of %d won after %.1f s, squad %.0f\n", n, frame / 60.0f, SquadHp());
                return true;
            }
            if (Members().empty()) {
                if (getenv("BALANCE_TRACE")) {
                    std::printf("  fight of %d lost after %.1f s;", n, frame / 60.0f);
                    for (auto& h : mob.listEnemyObject) std::printf(" [%d %s hp %.0f]", static_cast<int>(h->weaponType()), h->stateName.c_str(), h->CurrentHp);
                    std::printf("\n");
                }
                return false;
            }
        }
        ADD_FAILURE() << "a fight ran over 90 s";
        return false;
    }
};

TEST_P(EnemyBalanceTest, ANewSquadWinsTheLevelButIsHurt) {
    DataUseInGame::gameData()->userLevel = GetParam().userLevel;
    PlayerStateMachine* centre = MakeMember({0, 0, 0});
    ASSERT_NE(centre, nullptr);
    squad->AddAlly(WeaponType::Pistol, MobController::kAllyMember, 1);
    engine::Instantiate(engine::Resources::LoadPrefab("Effects/ManagerPooling"));  // flies the shots
    Step();
    const float startHp = SquadHp();
    engine::GameObject* level = engine::Resources::LoadPrefab(std::string("Map/") + GetParam().map);
    ASSERT_NE(level, nullptr);
    const ManagerEnemyMob* groups = level->GetComponentInChildren<ManagerEnemyMob>(true);
    const ManagerFinalFight* finalFight = level->GetComponentInChildren<ManagerFinalFight>(true);
    ASSERT_NE(groups, nullptr);
    ASSERT_NE(finalFight, nullptr);
    EnemyMob* mob = MakeGroup();
    int nextId = 0;
    for (const EnemyMobData& g : groups->listEnemyMobData) ASSERT_TRUE(Fight(*mob, g.enemyData, nextId, 10.0f)) << "group " << nextId;
    for (const EnemyWave& w : finalFight->listEnemyWave) ASSERT_TRUE(Fight(*mob, w.listEnemy, nextId, 200.0f)) << "wave " << nextId;
    const float endHp = SquadHp();
    RecordProperty("squad_hp_left", std::to_string(endHp) + " of " + std::to_string(startHp));
    std::printf("%s at level %d: squad health %.0f of %.0f left\n", GetParam().map, GetParam().userLevel, endHp, startHp);
    EXPECT_GT(endHp, 0.0f);
    EXPECT_LT(endHp, startHp);  // the enemies land hits: a threat, not scenery
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, EnemyBalanceTest,
                         ::testing::Values(LevelCase{"map0", 1}, LevelCase{"map1", 2}, LevelCase{"map4", 3}),
                         [](const auto& info) { return std::string(info.param.map); });

}  // namespace
