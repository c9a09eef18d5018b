#include "home/popup_next_wave.h"

#include "core/manager_popup.h"

namespace Brasswick {

PopupNextWave* PopupNextWave::Show() {
    PopupNextWave* p = ManagerPopup::ShowPopup<PopupNextWave>();
    if (p) { p->Init(); }
    return p;
}

}  // namespace Brasswick
