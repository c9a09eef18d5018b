/*
 * Ties the gallery's component classes to the names its documents use, ahead of building them.
 */
#include "ui/register_gallery.h"

#include "engine/core/component_registry.h"
#include "ui/popup_gallery.h"
#include "ui/ui_gallery.h"

namespace Brasswick {

void RegisterGalleryComponents() {
    engine::ComponentRegistry::Register<UIGallery>("UIGallery");
    engine::ComponentRegistry::Register<PopupGallery>("PopupGallery");
}

}  // namespace Brasswick
