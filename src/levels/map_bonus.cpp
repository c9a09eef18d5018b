#include "levels/map_bonus.h"

#include <algorithm>

#include "combat/ally_mob_layout.h"
#include "combat/mob_controller.h"
#include "combat/payload_as.h"
#include "core/ez.h"
#include "core/manager_audio.h"
#include "core/manager_event.h"
#include "data/data_use_in_game.h"
#include "data/end_game_data.h"

namespace Brasswick {
namespace {
constexpr float kMusicVolume = 0.5f;
}  // namespace

void MapBonus::Awake() {
    ManagerEvent::RegEvent(EventCMD::EVENT_GAME_START, this, &MapBonus::OnGameStart);
    ManagerEvent::RegEvent(EventCMD::EVENT_BONUS_OVER, this, &MapBonus::OnBonusOver);
    ManagerEvent::RegEvent(EventCMD::EVENT_PILE_SPAWN_DONE, this, &MapBonus::OnPileSpawnDone);
    ManagerEvent::RegEvent(EventCMD::EVENT_PILE_DESTROYED, this, &MapBonus::OnPileDestroyed);
}

void MapBonus::OnDestroy() { ManagerEvent::RemoveEventsOf(this); }

void MapBonus::OnGameStart(const EventPayload&) {
    if (started_) return;  // one countdown and one set of piles per level
    started_ = true;
    if (const SoundData* sounds = ManagerAudio::Data()) ManagerAudio::PlayMusic(sounds->bonusBg, false, kMusicVolume);
    if (ManagerAllyMob* allies = managerAllyMob.Get()) LayOutAllyMobs(*allies);
    ManagerPile* piles = managerPile.Get();
    if (piles) {
        piles->gameObject()->SetActive(true);
        piles->Init();
    } else {
        Ez::LogError("MapBonus: " + gameObject()->name() + " has no pile manager");
    }
    ManagerEvent::RaiseEvent(EventCMD::EVENT_BONUS_GAME_START);
    // With nothing to shoot the level would only wait for the clock.
    if (pileNumber <= 0 && !isOver_) {
        Ez::LogError("MapBonus: " + gameObject()->name() + " built no piles; the level ends at once");
        ManagerEvent::RaiseEvent(EventCMD::EVENT_BONUS_OVER, true);
    }
}

void MapBonus::OnPileSpawnDone(const EventPayload& payload) {
    const int* count = PayloadAs<int>(payload);
    if (!count) {
        Ez::LogError("MapBonus: EVENT_PILE_SPAWN_DONE without the number of piles; ignored");
        return;
    }
    pileNumber = std::max(0, *count);
}

void MapBonus::OnPileDestroyed(const EventPayload&) {
    if (isOver_) return;
    pileNumber -= 1;
    if (pileNumber <= 0) {
        HideJoystick();
        ManagerEvent::RaiseEvent(EventCMD::EVENT_BONUS_OVER, true);
    }
}

void MapBonus::OnBonusOver(const EventPayload&) {
    // The time limit after the last pile, or the last pile after the time limit, changes nothing.
    if (isOver_) return;
    isOver_ = true;
    HideJoystick();

    const ManagerPile* piles = managerPile.Get();
    EndGameData end;
    end.isWin = true;
    end.isBonus = true;
    end.percentage = piles ? ManagerPile::DestroyedShare(piles->totalPlateNumber, piles->currentPlateNumber) : 1.0f;
    ManagerEvent::RaiseEvent(EventCMD::EVENT_CALCULATE_PRIZE, end);

    // Raised after the prize, so the results see the number of the level just played.
    RaiseUserLevel();
}

}  // namespace Brasswick
