#include "engine/nav/nav_wanderer.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh.h"

namespace engine {
namespace {
// Points drawn per try; a level full of obstacles rejects some of them.
constexpr int kDrawsPerTry = 6;
}  // namespace

NavMeshAgent* NavWanderer::Agent() {
    if (!agent_) agent_ = gameObject()->GetComponent<NavMeshAgent>();
    return agent_.Get();
}

void NavWanderer::Start() {
    home_ = transform().position();
    waitLeft_ = Random::Range(0.0f, std::max(0.0f, pauseMax));  // so a crowd does not set off in step
}

bool NavWanderer::PickDestination() {
    NavMeshAgent* agent = Agent();
    if (!agent || !agent->isActiveAndEnabled()) return false;
    const glm::vec3 at = transform().position();
    for (int i = 0; i < kDrawsPerTry; ++i) {
        const float angle = Random::Range(0.0f, 6.2831853f);
        // sqrt: evenly over the disc, not bunched at its middle.
        const float radius = range * std::sqrt(Random::Value());
        const glm::vec3 wish = home_ + glm::vec3(std::cos(angle) * radius, 0.0f, std::sin(angle) * radius);
        NavMeshHit hit;
        if (!NavMesh::SamplePosition(wish, 2.0f, hit)) continue;
        const glm::vec2 leg(hit.position.x - at.x, hit.position.z - at.z);
        if (i + 1 < kDrawsPerTry && glm::dot(leg, leg) < minLeg * minLeg) continue;
        if (!agent->SetDestination(hit.position)) continue;
        walking_ = true;
        bestRemaining_ = 1e30f;
        sinceProgress_ = 0.0f;
        ++legs_;
        return true;
    }
    return false;
}

void NavWanderer::Update() {
    NavMeshAgent* agent = Agent();
    if (!agent || !agent->isActiveAndEnabled()) return;
    if (walking_) {
        if (agent->pathPending()) return;
        if (agent->hasPath()) {
            const float remaining = agent->remainingDistance();
            if (remaining < bestRemaining_ - 0.5f) {
                bestRemaining_ = remaining;
                sinceProgress_ = 0.0f;
            } else if ((sinceProgress_ += Time::deltaTime()) > giveUpAfter && giveUpAfter > 0.0f) {
                PickDestination();
            }
            return;
        }
        walking_ = false;
        waitLeft_ = Random::Range(std::min(pauseMin, pauseMax), std::max(pauseMin, pauseMax));
    }
    waitLeft_ -= Time::deltaTime();
    if (waitLeft_ > 0.0f) return;
    if (!PickDestination()) waitLeft_ = 0.25f;  // no mesh yet, or an unlucky draw: try again soon
}

}  // namespace engine
