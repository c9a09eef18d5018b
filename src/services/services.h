#pragma once
// The outside services the game's facades talk to. The program installs our local stand-ins
// (files in the data directory, house ads); tests install scripted ones.
#include <memory>
#include <string>

#include "engine/platform/ad_network.h"
#include "engine/platform/analytics_sink.h"
#include "engine/platform/remote_config_source.h"

namespace engine {
class HouseAdNetwork;
}

namespace Brasswick {

struct InstalledServices {
    std::shared_ptr<engine::AdNetwork> ads;
    std::shared_ptr<engine::AppOpenAdNetwork> appOpen;
    std::shared_ptr<engine::AnalyticsSink> analytics;
    std::shared_ptr<engine::RemoteConfigSource> remoteConfig;
    // Set when the ads are our house ads, so the interface can draw them.
    std::shared_ptr<engine::HouseAdNetwork> houseAds;
    // Windowed play draws house ads; headless, the network completes them by its settings.
    bool drawHouseAds = false;
};

namespace Services {
// The running game's.
InstalledServices& Current();
void Use(InstalledServices services);
// The stand-ins of a data directory: ad_network.json (settings of the house ads),
// analytics.jsonl, remote_config.json.
InstalledServices StandIns(const std::string& dataDir, bool headless);
// Stops the services: drops the app-open ad, joins the service threads (while the game they call
// into still exists) and forgets the answers still waiting for the main thread.
void Shutdown();
}  // namespace Services

}  // namespace Brasswick
