#include "home/popup_victory.h"

#include "core/manager_popup.h"

namespace Brasswick {

PopupVictory* PopupVictory::Show(bool result) {
    PopupVictory* p = ManagerPopup::ShowPopup<PopupVictory>();
    if (p) { p->Init(); (void)result; }
    return p;
}

}  // namespace Brasswick
