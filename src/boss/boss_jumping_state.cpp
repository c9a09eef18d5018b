/*
 * Runs the smash as a chain on one timer: a rise, a fall, then a pause, after which Tick returns
 * to chasing. The visual is moved apart from the boss's own transform, with cachePos holding the
 * ground height and destination the landing point. Exit joins the two again, also when the jump is
 * cut short.
 */
#include "boss/boss_jumping_state.h"

#include "boss/boss_state_machine.h"
#include "combat/player_state_machine.h"

namespace Brasswick {
namespace {
// Elapsed share of a phase: 0.2 s left of 0.5 s gives 0.6. A phase without length counts as
// finished.
float Progress(double remaining, double total) {
    if (!(total > 0.0)) return 1.0f;
    return static_cast<float>(glm::clamp((total - remaining) / total, 0.0, 1.0));
}
}  // namespace

// Measures on the ground plane and keeps the starting height: from the origin to (6, 2, 8) is 10
// units, so a range of 8 lands at (4.8, 0, 6.4).
glm::vec3 BossJumpingState::LandingPoint(glm::vec3 from, glm::vec3 target, float range) {
    glm::vec3 d = target - from;
    d.y = 0.0f;
    const float distance = glm::length(d);
    if (distance <= range) return {target.x, from.y, target.z};
    return from + d / distance * range;
}

void BossJumpingState::PlaceVisual(glm::vec3 at) {
    if (engine::GameObject* visual = stateMachine.Visual.Get()) visual->transform().SetPosition(at);
}

void BossJumpingState::Enter() {
    BossStateMachine& m = stateMachine;
    const glm::vec3 here = m.transform().position();
    cachePos = here;
    m.PlayUpperAnim(AnimType::Jump, false);
    const PlayerStateMachine* t = m.target.Get();
    // Read once at take-off, so a target that moves afterwards does not shift the landing.
    destination = t ? LandingPoint(here, t->transform().position(), m.rangeForJump) : here;
    // The circle stays where the boss will land, whatever the boss does meanwhile.
    for (engine::GroundMarker* marker : {m.limitZone.Get(), m.fillZone.Get()})
        if (marker) marker->transform().SetParent(nullptr, true);
    // Replaces the plain damage and range given in BossStateMachine::Init, and must come before
    // Land strikes the blast.
    if (EnemySelfDamage* blast = m.selfDamage.Get()) blast->Init(m.Damage * 2.0f, m.damageRange * 0.5f, &m);
    if (engine::GroundMarker* limit = m.limitZone.Get()) limit->SetSize(m.damageRange, m.damageRange);
    if (engine::GroundMarker* fill = m.fillZone.Get()) fill->SetSize(0.0f);

    timer.Set(
        "Orange Boss Jump", jumpingDuration,
        [this] {
            BossStateMachine& b = stateMachine;
            if (engine::NavMeshAgent* agent = b.Agent.Get()) agent->Warp(destination);
            for (engine::GroundMarker* marker : {b.limitZone.Get(), b.fillZone.Get()}) {
                if (!marker) continue;
                marker->transform().SetPosition(destination);
                BossStateMachine::ShowMarker(marker, true);
            }
            // Reusing the timer starts the fall only when the rise is over. Halfway through, with
            // the default height of 40 and damageRange of 6, the visual is 20 up and the circle
            // measures 3.
            timer.Set(
                "Orange Boss Move Position", landingDuration, [this] { Land(); },
                [this](double remaining, double total) {
                    const float p = Progress(remaining, total);
                    const glm::vec3 top{destination.x, cachePos->y + jumpingHeight, destination.z};
                    PlaceVisual(top - glm::vec3(0.0f, p * jumpingHeight, 0.0f));
                    if (engine::GroundMarker* fill = stateMachine.fillZone.Get())
                        fill->SetSize(stateMachine.damageRange * p, stateMachine.damageRange * p);
                },
                0);
        },
        [this](double remaining, double total) {
            PlaceVisual(*cachePos + glm::vec3(0.0f, Progress(remaining, total) * jumpingHeight, 0.0f));
        },
        0);
}

void BossJumpingState::Land() {
    BossStateMachine& m = stateMachine;
    landed = true;
    PlaceVisual({destination.x, cachePos->y, destination.z});
    m.HideMarkers();
    m.PlayUpperAnim(AnimType::Landing, false);
    m.Blast();
    // The callback only raises a flag; Tick makes the switch, outside the callback that captures
    // this state.
    timer.Set("Orange Boss Smash", kSmashSeconds, [this] { switchPending = true; });
}

void BossJumpingState::Tick(float) {
    if (switchPending) stateMachine.GoBossChasing();
}

void BossJumpingState::Exit() {
    BossStateMachine& m = stateMachine;
    m.currentSkillTime = m.specialSkillCooldown;
    if (cachePos) {
        glm::vec3 at = m.transform().position();
        // Read before the boss's transform moves, as that may carry the visual along. A jump
        // interrupted in the air keeps the visual's x and z but returns to the ground height.
        if (const engine::GameObject* visual = m.Visual.Get()) at = visual->transform().position();
        at.y = cachePos->y;
        m.transform().SetPosition(at);
        if (engine::GameObject* visual = m.Visual.Get()) visual->transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
    cachePos.reset();
    // Left mid-jump (death): no circle stays on the ground.
    m.HideMarkers();
}

}  // namespace Brasswick
