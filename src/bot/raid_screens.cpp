#include "bot/raid_screens.h"

#include "bot/bot_controls.h"
#include "core/easy_button.h"
#include "core/ez.h"
#include "engine/core/game_object.h"

namespace Brasswick::RaidScreens {
namespace {

using BotControls::Shown;
using BotControls::Tap;

constexpr const char* kPopups = "Canvas/ManagerPopup/";
const std::string kSkill = std::string(kPopups) + "PopupRaidSkill(Clone)";
const std::string kVictoryContinue = std::string(kPopups) + "PopupVictory(Clone)/Continue";
const std::string kChest = std::string(kPopups) + "PopupRaidChest(Clone)";
const std::string kGameModeRaid = std::string(kPopups) + "PopupChooseGameMode(Clone)/Raid";
const std::string kRaidList = std::string(kPopups) + "PopupRaidLevel(Clone)/List/Raid";
const std::string kDifficulty = std::string(kPopups) + "PopupChooseDifficulty(Clone)/";
constexpr const char* kWarButton = "Home/SafeArea/Display/War";

bool TapIfTaken(const std::string& path) {
    if (!Shown(path)) return false;
    // A disabled game button still takes the finger but does nothing: it is not a way on.
    if (engine::GameObject* control = BotControls::FindControl(path)) {
        const EasyButton* button = control->GetComponent<EasyButton>();
        if (button && button->Disable()) return false;
    }
    const bool tapped = Tap(path) == engine::TapResult::Tapped;
    if (tapped) Ez::Log("autoplay: tapped " + path.substr(path.rfind('/', path.size() - 1) + 1) + " (" + path + ")");
    return tapped;
}

}  // namespace

bool SkillChoiceShown() { return Shown(kSkill); }

bool PickFreeSkill() {
    // Cards 0 and 1 are free; card 2 asks for an ad, which a player who wants none leaves.
    for (int card : {0, 1})
        if (TapIfTaken(kSkill + "/Cards/Card" + std::to_string(card))) return true;
    return false;
}

ClaimStep ClaimChest() {
    // The chest first: a control that is not found by its path is looked up by its own name, so the
    // victory's "Continue" would also find the chest's.
    if (Shown(kChest)) {
        if (TapIfTaken(kChest + "/Continue")) return ClaimStep::Continued;
    } else {
        return TapIfTaken(kVictoryContinue) ? ClaimStep::Tapped : ClaimStep::Nothing;
    }
    // The free turn; once it is used the other cards' free buttons no longer take taps.
    for (int card = 0; card < 3; ++card)
        if (TapIfTaken(kChest + "/Cards/Card" + std::to_string(card) + "/Open")) return ClaimStep::Tapped;
    return ClaimStep::Nothing;
}

bool OpenRaid(int mapId) {
    for (const char* difficulty : {"Nightmare", "Hard", "Normal"})
        if (TapIfTaken(kDifficulty + difficulty)) return true;
    if (TapIfTaken(kRaidList + std::to_string(mapId) + "/Choose")) return true;
    if (TapIfTaken(kGameModeRaid)) return true;
    return TapIfTaken(kWarButton);
}

}  // namespace Brasswick::RaidScreens
