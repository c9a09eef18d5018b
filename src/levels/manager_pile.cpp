/*
 * Builds the piles of a bonus level and keeps count of the plates still standing. Init must run
 * before the counts mean anything; after that each plate event lowers currentPlateNumber, and
 * MapBonus passes both counts to DestroyedShare for the prize.
 */
#include "levels/manager_pile.h"

#include <algorithm>
#include <string>

#include "core/manager_event.h"
#include "levels/pile.h"

namespace Brasswick {

void ManagerPile::Awake() {
    ManagerEvent::RegEvent(EventCMD::EVENT_GOLD_PLATE_DESTROYED, this, &ManagerPile::OnGoldPlateDestroyed);
}

void ManagerPile::OnDestroy() { ManagerEvent::RemoveEventsOf(this); }

void ManagerPile::Init() {
    Ez::Refresh(listPile);
    totalPlateNumber = currentPlateNumber = 0;
    int built = 0;
    for (size_t i = 0; i < listPileData.size(); ++i) {
        const PileData& data = listPileData[i];
        Pile* pile = Ez::GetCloneWithParent(listPile, 0, &transform());
        if (!pile) {
            Ez::LogError("ManagerPile: " + gameObject()->name() + " has no pile template; no piles built");
            // The template is shared, so the later piles would fail too; built then covers just
            // the entries before this one.
            break;
        }
        if (plateBaseHp > 0.0f) pile->plateBaseHp = plateBaseHp;
        pile->Init(data);
        if (engine::GameObject* at = data.pileTransform.Get()) {
            pile->transform().SetPosition(at->transform().position());
        } else {
            Ez::LogError("ManagerPile: pile " + std::to_string(i) + " of " + gameObject()->name() +
                         " has no pileTransform; it stands at the manager");
            pile->transform().SetPosition(transform().position());
        }
        pile->ID = static_cast<int>(i);
        ++built;
    }
    ManagerEvent::RaiseEvent(EventCMD::EVENT_PILE_SPAWN_DONE, built);
    // Counts only piles that were built, and a negative level count adds nothing: 5, -2 and 4 give
    // 9.
    for (int i = 0; i < built; ++i) totalPlateNumber += std::max(0, listPileData[static_cast<size_t>(i)].numberOfLevel);
    currentPlateNumber = totalPlateNumber;
}

void ManagerPile::OnGoldPlateDestroyed(const EventPayload&) { currentPlateNumber = std::max(0, currentPlateNumber - 1); }

// With 20 plates and 5 standing the share is 15 / 20 = 0.75. Clamping keeps a bad standing count
// from leaving [0, 1].
float ManagerPile::DestroyedShare(int total, int standing) {
    if (total <= 0) return 1.0f;
    const int destroyed = total - std::clamp(standing, 0, total);
    return static_cast<float>(destroyed) / static_cast<float>(total);
}

}  // namespace Brasswick
