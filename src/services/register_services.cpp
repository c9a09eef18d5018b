/*
 * Binds each service component class to the string that documents name it by; a name has to be
 * registered before a document that uses it is built.
 */
#include "services/register_services.h"

#include "engine/core/component_registry.h"
#include "services/ads_controller.h"
#include "services/ads_demo_panel.h"
#include "services/house_ad_screen.h"
#include "services/popup_gdpr.h"

namespace Brasswick {

void RegisterServiceComponents() {
    engine::ComponentRegistry::Register<AdsController>("AdsController");
    engine::ComponentRegistry::Register<PopupGDPR>("PopupGDPR");
    engine::ComponentRegistry::Register<HouseAdScreen>("HouseAdScreen");
    engine::ComponentRegistry::Register<AdsDemoPanel>("AdsDemoPanel");
}

}  // namespace Brasswick
