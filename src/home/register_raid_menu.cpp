/*
 * Enters the raid menu's popups, its raid card and its demo in the component registry. This has to
 * run before a document that names one of them is loaded, or the name has no type behind it.
 */
#include "home/register_raid_menu.h"

#include "engine/core/component_registry.h"
#include "home/popup_choose_difficulty.h"
#include "home/popup_choose_game_mode.h"
#include "home/popup_raid_level.h"
#include "home/popup_raid_level_demo.h"
#include "home/raid_level_slot.h"

namespace Brasswick {

void RegisterRaidMenuComponents() {
    using engine::ComponentRegistry::Register;
    Register<PopupChooseGameMode>("PopupChooseGameMode");
    Register<PopupRaidLevel>("PopupRaidLevel");
    Register<RaidLevelSlot>("RaidLevelSlot");
    Register<PopupChooseDifficulty>("PopupChooseDifficulty");
    Register<RaidMenuDemo>("RaidMenuDemo");
}

}  // namespace Brasswick
