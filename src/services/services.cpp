/*
 * Keeps the running game's set of service pointers, fills it with local implementations backed by
 * files, and on shutdown releases it before emptying the inbox.
 */
#include "services/services.h"

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/platform/house_ad_network.h"
#include "services/app_open_ad_manager.h"
#include "services/service_inbox.h"

namespace Brasswick {

namespace {
InstalledServices& Installed() { return engine::EngineLocal<InstalledServices>(); }
}  // namespace

InstalledServices& Services::Current() { return Installed(); }

void Services::Use(InstalledServices services) { Installed() = std::move(services); }

InstalledServices Services::StandIns(const std::string& dataDir, bool headless) {
    const std::filesystem::path dir(dataDir);
    InstalledServices s;
    // One network object stands behind all three pointers, so ads, app-open ads and drawn house
    // ads share its settings and state.
    auto house = std::make_shared<engine::HouseAdNetwork>(engine::HouseAdSettings::Load((dir / "ad_network.json").string()));
    s.ads = house;
    s.appOpen = house;
    s.houseAds = house;
    s.drawHouseAds = !headless;
    s.analytics = engine::MakeJsonLinesAnalyticsSink((dir / "analytics.jsonl").string());
    s.remoteConfig = engine::MakeFileRemoteConfigSource((dir / "remote_config.json").string());
    return s;
}

void Services::Shutdown() {
    // The service threads are joined here, while the game they call into still exists.
    AppOpenAdManager::instance().Reset();
    Installed() = {};
    // Comes last so that answers posted while the services were being released are dropped too.
    ServiceInbox::Running()->Discard();
}

}  // namespace Brasswick
