/*
 * Opens one raid popup at start, chosen by an exact match on the text in show; other text opens
 * nothing and logs an error.
 */
#include "home/raid_popups_demo.h"

#include "core/ez.h"
#include "home/popup_next_wave.h"
#include "home/popup_raid_chest.h"
#include "home/popup_raid_skill.h"
#include "home/popup_victory.h"

namespace Brasswick {

void RaidPopupsDemo::Start() {
    if (show == "skill") {
        PopupRaidSkill::Show();
    } else if (show == "wave") {
        PopupNextWave::Show();
    } else if (show == "victory" || show == "defeat") {
        PopupVictory::Show(show == "victory");
    } else if (show == "chest") {
        PopupRaidChest* chest = PopupRaidChest::Show();
        // The default turnCard of -1 fails this range test, so no card is turned unless a scene
        // sets one.
        if (chest && turnCard >= 0 && turnCard < static_cast<int>(chest->listData.size()))
            if (PopupRaidChestSlot* card = chest->listData[turnCard].Get()) chest->OpenMask_OnClick(*card);
    } else {
        Ez::LogError("RaidPopupsDemo: nothing called \"" + show + "\" to show");
    }
}

}  // namespace Brasswick
