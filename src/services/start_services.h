#pragma once
// Brings up the outside services at program start: the stand-ins of the data directory, the
// analytics facade, the persistent ad layer (consent, ads, house-ad screen) and the loading
// screen's view of the first ad load.
#include <string>

namespace Brasswick {

struct ServiceStartOptions {
    std::string dataDir;
    bool headless = false;
    // The persistent document that carries the ad facade, its popups and the house-ad screen.
    std::string adsRoot = "Ads/AdsRoot";
};

void StartServices(const ServiceStartOptions& options);
// At the program's end: stops the service threads.
void StopServices();

}  // namespace Brasswick
