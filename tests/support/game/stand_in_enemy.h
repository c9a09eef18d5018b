#pragma once
// A recording stand-in for an enemy template: it keeps what the level's spawner initialised it
// with, and its Die() is what a real enemy's death tells the bus.
#include <glm/glm.hpp>

#include "combat/state_machine.h"
#include "core/manager_event.h"

namespace levels_test {

class StandInEnemy : public Brasswick::StateMachine {
public:
    glm::vec3 spawnPos{0.0f};
    int mobID = 0;
    Brasswick::WeaponType weapon = Brasswick::WeaponType::NONE;
    Brasswick::BodyType body = Brasswick::BodyType::NONE;
    float triggerRange = 0;
    // No difficulty until Init gives one.
    Brasswick::GameDifficulty mode = static_cast<Brasswick::GameDifficulty>(-1);
    int inits = 0;

    template <class F>
    void Fields(F& f) {
        StateMachine::Fields(f);
    }
    unsigned frameHooks() const override { return 0; }

    void Init(glm::vec3 at, int id, int group, Brasswick::WeaponType w, Brasswick::BodyType b, float range,
              Brasswick::GameDifficulty m) override {
        spawnPos = at;
        ID = id;
        mobID = group;
        weapon = w;
        body = b;
        triggerRange = range;
        mode = m;
        ++inits;
        transform().SetPosition(at);
    }
    void Die() {
        gameObject()->SetActive(false);
        Brasswick::ManagerEvent::RaiseEvent(Brasswick::EventCMD::EVENT_ENEMY_DIE, ID);
    }
};

}  // namespace levels_test
