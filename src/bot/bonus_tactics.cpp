/*
 * Collects the positions of piles that are active and still hold plates, then turns them into a
 * single stand or walk intent. ChooseIntent asks for that intent only once it has found no enemy,
 * so piles never compete with a fight.
 */
#include "bot/bonus_tactics.h"

#include <algorithm>
#include <limits>

#include "levels/map_data.h"
#include "levels/pile.h"

namespace Brasswick {

void ObservePiles(const MapData& level, std::vector<glm::vec3>& out) {
    const ManagerPile* manager = level.managerPile.Get();
    if (!manager) return;
    for (const auto& h : manager->listPile) {
        const Pile* pile = h.Get();
        if (!pile || !pile->gameObject()->activeInHierarchy() || pile->platesStanding() == 0) continue;
        out.push_back(pile->transform().position());
    }
}

std::optional<BotIntent> ChoosePileIntent(const BotObservation& seen, const BotSettings& s) {
    if (!seen.hasSquad || seen.piles.empty()) return std::nullopt;
    const glm::vec3 c = seen.squadCentre;
    const float range = std::max(seen.attackRange, s.minRange);
    const glm::vec3* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const glm::vec3& p : seen.piles)
        if (const float d = GroundDistance(c, p); d < best) best = d, nearest = &p;
    if (best <= s.standShare * range) return BotIntent{BotAction::Stand, glm::vec3(0.0f), BotReason::InRange};
    glm::vec3 toSquad{c.x - nearest->x, 0.0f, c.z - nearest->z};
    const float len = glm::length(toSquad);
    toSquad = len > 1e-4f ? toSquad / len : glm::vec3(0.0f);
    // With a range of 10 and the default shares, the walk aims 7 from the pile while standing
    // starts at 8, so the squad stops before it gets to the target. An approach share above the
    // stand share would end the walk too far out.
    return BotIntent{BotAction::Walk, *nearest + toSquad * (s.approachShare * range), BotReason::Approach};
}

}  // namespace Brasswick
