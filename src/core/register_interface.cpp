/*
 * Binds component types to the names that documents use for them, so changing a string here breaks
 * documents holding the old one. It has to run before such a document is loaded. Popup types
 * registered elsewhere are looked up by name in the same way.
 */
#include "core/register_interface.h"

#include "core/easy_button.h"
#include "core/manager_audio.h"
#include "core/manager_popup.h"
#include "core/manager_toast.h"
#include "core/panel_loading.h"
#include "core/popup.h"
#include "core/safe_area.h"
#include "core/shadow_text.h"
#include "core/system_panel.h"
#include "engine/core/component_registry.h"

namespace Brasswick {

void RegisterInterfaceComponents() {
    using engine::ComponentRegistry::Register;
    // A plain popup: a dialog whose only behaviour is its close buttons.
    Register<Popup>("Popup");
    Register<ManagerPopup>("ManagerPopup");
    Register<PanelLoading>("PanelLoading");
    Register<SystemPanel>("SystemPanel");
    Register<ManagerAudio>("ManagerAudio");
    Register<ManagerToast>("ManagerToast");
    Register<EasyButton>("EasyButton");
    Register<ShadowText>("ShadowText");
    Register<SafeArea>("SafeArea");
}

}  // namespace Brasswick
