#include "home/popup_raid_skill.h"

#include "core/manager_popup.h"

namespace Brasswick {

PopupRaidSkill* PopupRaidSkill::Show() {
    PopupRaidSkill* p = ManagerPopup::ShowPopup<PopupRaidSkill>();
    if (p) { p->Init(); }
    return p;
}

}  // namespace Brasswick
