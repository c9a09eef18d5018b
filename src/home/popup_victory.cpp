/*
 * Shows the outcome of a raid and leads out of it through a single button. Show opens the popup
 * and Init fills the picture and title by outcome, keeping the outcome in result_.
 * Continue_OnClick reads it to pick the way out, and continued_ lets only one press through until
 * the next Init.
 */
#include "home/popup_victory.h"

#include "core/ez.h"
#include "core/manager_popup.h"
#include "home/popup_raid_chest.h"
#include "home/raid_popups_exit.h"

namespace Brasswick {
namespace {
// Returns null and logs when the list is too short; the caller then leaves that picture or title
// as it was.
const std::string* Entry(const std::vector<std::string>& list, size_t index, const char* what) {
    if (index < list.size()) return &list[index];
    Ez::LogError(std::string("PopupVictory: ") + what + " has no entry " + std::to_string(index));
    return nullptr;
}
}  // namespace

PopupVictory* PopupVictory::Show(bool result) {
    PopupVictory* p = ManagerPopup::ShowPopup<PopupVictory>();
    if (p) p->Init(result);
    return p;
}

void PopupVictory::Init(bool result) {
    Popup::Init();
    result_ = result;
    continued_ = false;
    const size_t index = result ? 0 : 1;
    if (imgResult)
        if (const std::string* sprite = Entry(arrSpriteResult, index, "arrSpriteResult")) imgResult->SetSprite(*sprite);
    if (txtResult)
        if (const std::string* title = Entry(arrResultText, index, "arrResultText")) txtResult->SetText(*title);
    if (EasyButton* b = btnContinue.Get()) {
        engine::Handle<PopupVictory> self(this);
        b->OnClick([self] {
            if (PopupVictory* p = self.Get()) p->Continue_OnClick();
        });
    }
}

void PopupVictory::Continue_OnClick() {
    // One way out per opening: a second tap must not open a second chest.
    if (continued_ || !isActiveAndEnabled()) return;
    continued_ = true;
    if (result_) {
        Hide();
        // With no chest popup to lead the player on, the win takes the same way home as a defeat.
        if (!PopupRaidChest::Show()) {
            Ez::LogError("PopupVictory: the raid chest cannot be shown; going home");
            RaidPopupsExit::ClearAndReload();
        }
        return;
    }
    RaidPopupsExit::ClearAndReload();
}

}  // namespace Brasswick
