/*
 * Opens the sample dialog through the popup manager and fills in its texts; Show returns null when
 * no popup came up, and a label that is not wired is skipped.
 */
#include "ui/popup_gallery.h"

#include "core/manager_popup.h"

namespace Brasswick {

PopupGallery* PopupGallery::Show(const std::string& title, const std::string& body) {
    PopupGallery* p = ManagerPopup::ShowPopup<PopupGallery>();
    if (p) p->Init(title, body);
    return p;
}

void PopupGallery::Init(const std::string& title, const std::string& body) {
    Popup::Init();
    if (engine::Label* t = txtTitle.Get()) t->SetText(title);
    if (engine::Label* b = txtBody.Get()) b->SetText(body);
}

}  // namespace Brasswick
