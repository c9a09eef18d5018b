#pragma once
namespace Brasswick {
// Registers the interface framework for documents: Popup, ManagerPopup, PanelLoading,
// SystemPanel, ManagerAudio, ManagerToast, EasyButton, ShadowText, SafeArea.
void RegisterInterfaceComponents();
}  // namespace Brasswick
