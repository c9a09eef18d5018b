/*
 * Wires the gallery's buttons in Start and then puts the widgets into their opening state. A
 * widget missing from the document is skipped, so a partial scene still runs.
 */
#include "ui/ui_gallery.h"

#include "core/manager_toast.h"
#include "engine/ui/text_format.h"
#include "ui/popup_gallery.h"

namespace Brasswick {

namespace {
void ShowSamplePopup() {
    PopupGallery::Show("REWARD", "You found a <color=#FFD23C>chest</color>!\nTap CLAIM to open it.");
}
}  // namespace

void UIGallery::Start() {
    if (EasyButton* b = btnPopup.Get()) b->OnClick(ShowSamplePopup);
    if (EasyButton* b = btnToast.Get()) b->OnClick([] { ManagerToast::Show("NO ADS AVAILABLE, PLEASE TRY AGAIN", 1.0f); });
    // The closure holds a handle, not a pointer, and looks the target up at each tap, so a tap
    // after the target is gone does nothing.
    if (EasyButton* b = btnToggle.Get())
        b->OnClick([target = toggleTarget] {
            if (EasyButton* t = target.Get()) t->SetDisable(!t->Disable());
        });
    if (EasyButton* b = btnCount.Get())
        b->OnClick([self = engine::Handle<UIGallery>(this)] {
            if (UIGallery* g = self.Get()) {
                // Each tap adds 2500, so the first takes the starting 12500 to 15000.
                g->count += 2500;
                g->ShowCount();
            }
        });
    if (EasyButton* t = toggleTarget.Get()) t->SetDisable(true);
    if (PanelLoading* p = loading.Get()) p->Init(loadingSeconds, nullptr, true);
    ShowCount();
    if (showPopupOnStart) ShowSamplePopup();
    if (!toastOnStart.empty()) ManagerToast::Show(toastOnStart, toastSeconds);
}

void UIGallery::ShowCount() {
    if (ShadowText* t = txtCount.Get()) t->SetText(engine::FormatThousands(count));
}

}  // namespace Brasswick
