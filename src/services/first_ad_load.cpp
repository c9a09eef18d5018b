#include "services/first_ad_load.h"

#include "engine/core/engine.h"

namespace Brasswick {
namespace {
class NoAdsYet final : public FirstAdLoad {
public:
    bool Finished() const override { return true; }
};

// The running game's source.
struct InstalledFirstAdLoad {
    std::shared_ptr<FirstAdLoad> source = std::make_shared<NoAdsYet>();
};
std::shared_ptr<FirstAdLoad>& Installed() { return engine::EngineLocal<InstalledFirstAdLoad>().source; }
}  // namespace

const FirstAdLoad& FirstAdLoadSource::Current() { return *Installed(); }

void FirstAdLoadSource::Use(std::shared_ptr<FirstAdLoad> source) {
    // The slot must not become null, because Current dereferences it unchecked.
    Installed() = source ? std::move(source) : std::make_shared<NoAdsYet>();
}

}  // namespace Brasswick
