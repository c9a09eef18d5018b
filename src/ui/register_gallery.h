#pragma once
namespace Brasswick {
// Registers the widget gallery's components: UIGallery, PopupGallery.
void RegisterGalleryComponents();
}  // namespace Brasswick
