/*
 * Enters the raid popups, the cards they use and their demo stage in the component registry. The
 * cards are components of their own, so registering PopupRaidSkill or PopupRaidChest does not
 * cover RaidSkillPanelSlot or PopupRaidChestSlot.
 */
#include "home/register_raid_popups.h"

#include "engine/core/component_registry.h"
#include "home/popup_next_wave.h"
#include "home/popup_raid_chest.h"
#include "home/popup_raid_chest_slot.h"
#include "home/popup_raid_skill.h"
#include "home/popup_victory.h"
#include "home/raid_popups_demo.h"
#include "home/raid_skill_panel_slot.h"

namespace Brasswick {

void RegisterRaidPopupComponents() {
    using engine::ComponentRegistry::Register;
    Register<PopupRaidSkill>("PopupRaidSkill");
    Register<RaidSkillPanelSlot>("RaidSkillPanelSlot");
    Register<PopupNextWave>("PopupNextWave");
    Register<PopupVictory>("PopupVictory");
    Register<PopupRaidChest>("PopupRaidChest");
    Register<PopupRaidChestSlot>("PopupRaidChestSlot");
    Register<RaidPopupsDemo>("RaidPopupsDemo");
}

}  // namespace Brasswick
