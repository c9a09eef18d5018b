/*
 * Lets a test put enemies into a scene, step the game in sixtieths of a second and then read what
 * happened. SetUp connects recorders to the event bus and to CombatWatch, and these fill the
 * vectors at the end of the class while frames run. A test first loads a scene through MakeMember
 * or EmptyScene, then spawns units, then advances time with StepFor. The spawn helpers all go
 * through Spawn, so position, Init arguments and failure handling stay the same for every kind of
 * unit.
 */
#pragma once
// Enemies on the squad tests' flat walkable ground: the shipped templates, a real squad member to
// find and shoot, and recorders for the bus events enemies raise.
#include <string>
#include <vector>

#include "combat/character_hit.h"
#include "combat/combat_watch.h"
#include "combat/payload_as.h"
#include "combat/player_found_data.h"
#include "combat/projectile_data.h"
#include "enemies/enemy_alphabet_state_machine.h"
#include "enemies/enemy_mob.h"
#include "enemies/enemy_state_machine.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "squad_fixture.h"

namespace enemies_test {

using namespace Brasswick;

class EnemiesTest : public squad_test::SquadTest {
protected:
    void SetUp() override {
        SquadTest::SetUp();
        // Comes after the base set-up because the record has to exist; the fixed level keeps enemy
        // numbers that depend on it the same from test to test.
        DataUseInGame::gameData()->userLevel = 1;
        ManagerEvent::RegEvent(EventCMD::EVENT_ENEMY_DIE, nullptr, [this](const EventPayload& p) {
            // PayloadAs gives null for a payload of another type, which is then skipped and not
            // recorded.
            if (const int* id = PayloadAs<int>(p)) deaths.push_back(*id);
        });
        ManagerEvent::RegEvent(EventCMD::EVENT_FOUND_PLAYER, nullptr, [this](const EventPayload& p) {
            if (const auto* f = PayloadAs<PlayerFoundData>(p)) found.push_back(*f);
        });
        CombatWatch& watch = engine::EngineLocal<CombatWatch>();
        watch.hit = [this](const CharacterHit& h) { hits.push_back(h); };
        // The shot is stamped with the fixture's own frame counter, so intervals between shots can
        // be measured in frames.
        watch.shot = [this](const ProjectileData& d) { shots.push_back({frame, d.owner, d.damage}); };
    }

    // The squad of one saved member at `at`; its member.
    PlayerStateMachine* MakeMember(glm::vec3 at = {0, 0, 0}) {
        SaveSquad({1});
        MobController* s = MakeSquad(at);
        return s ? s->centerCharacter.Get() : nullptr;
    }
    // The scene loaded with no squad (tests that need no member).
    void EmptyScene() {
        engine::SceneManager::LoadScene(squad_test::kScene);
        Step();
    }
    // Returns null after recording a failure, because GoogleTest's ASSERT macros cannot be used in
    // a function that returns a value. Callers should check the pointer before using it.
    template <class T = EnemyStateMachine>
    T* Spawn(const char* templ, glm::vec3 at, int id = 1, int mob = -1, float range = 10.0f,
             GameDifficulty mode = GameDifficulty::NORMAL, BodyType body = BodyType::NONE,
             WeaponType weapon = WeaponType::Pistol) {
        engine::GameObject* t = engine::Resources::LoadPrefab(templ);
        EXPECT_NE(t, nullptr) << templ;
        if (!t) return nullptr;
        T* e = engine::Instantiate(t)->GetComponent<T>();
        EXPECT_NE(e, nullptr);
        if (!e) return nullptr;
        // The object is moved before Init runs, so Init already finds it at the place it is given.
        e->transform().SetPosition(at);
        e->Init(at, id, mob, weapon, body, range, mode);
        return e;
    }
    EnemyStateMachine* SpawnPlain(glm::vec3 at, int id = 1, int mob = -1, float range = 10.0f,
                                  GameDifficulty mode = GameDifficulty::NORMAL) {
        return Spawn<EnemyStateMachine>("Units/Enemy", at, id, mob, range, mode);
    }
    EnemyAlphabetStateMachine* SpawnLetter(BodyType body, glm::vec3 at, int id = 1) {
        return Spawn<EnemyAlphabetStateMachine>("Units/EnemyAlphabet", at, id, -1, 10.0f, GameDifficulty::NORMAL, body);
    }
    EnemyMob* MakeGroup() {
        engine::GameObject* t = engine::Resources::LoadPrefab("Units/EnemyMob");
        EXPECT_NE(t, nullptr);
        return t ? engine::Instantiate(t)->GetComponent<EnemyMob>() : nullptr;
    }
    void StepFor(float seconds) {
        // Adding a half rounds to the nearest frame: 0.3 seconds gives 18.5, cut to 18. Plain
        // truncation could lose a frame when the float product falls just short of 18.
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // Counted before the step, so a shot fired during the first step carries frame 1.
            // Calling Step directly does not advance this counter.
            ++frame;
            Step();
        }
    }
    static std::string StateOf(const StateMachine* m) { return m ? m->stateName : "(none)"; }
    int DeathsOf(int id) const {
        int n = 0;
        // Adds 1 for each matching entry. Repeated ids are kept, so a unit that reports its death
        // twice gives 2 here.
        for (int d : deaths) n += d == id;
        return n;
    }

    struct Shot {
        int frame;
        const StateMachine* owner;
        float damage;
    };
    std::vector<int> deaths;
    std::vector<PlayerFoundData> found;
    std::vector<CharacterHit> hits;
    std::vector<Shot> shots;
    int frame = 0;
};

}  // namespace enemies_test
