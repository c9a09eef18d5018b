/*
 * Hands the component registry each home screen class together with its lookup name.
 */
#include "home/register_home.h"

#include "engine/core/component_registry.h"
#include "home/info_bar.h"
#include "home/map_progress.h"
#include "home/map_progress_node.h"
#include "home/power_popup.h"
#include "home/raid_progress_counter.h"
#include "home/raid_progress_node.h"
#include "home/ui_controller.h"

namespace Brasswick {

void RegisterHomeComponents() {
    using engine::ComponentRegistry::Register;
    // The string is independent of the class name: if a class is renamed, its string has to stay,
    // or documents using it no longer match.
    Register<UIController>("UIController");
    Register<MapProgress>("MapProgress");
    Register<MapProgressNode>("MapProgressNode");
    Register<InfoBar>("InfoBar");
    Register<PowerPopup>("PowerPopup");
    Register<RaidProgressCounter>("RaidProgressCounter");
    Register<RaidProgressNode>("RaidProgressNode");
}

}  // namespace Brasswick
