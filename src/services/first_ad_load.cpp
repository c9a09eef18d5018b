#include "services/first_ad_load.h"

namespace Brasswick {
namespace {
class NoAdsYet final : public FirstAdLoad {
public:
    bool Finished() const override { return true; }
};

std::shared_ptr<FirstAdLoad>& Installed() {
    static std::shared_ptr<FirstAdLoad> source = std::make_shared<NoAdsYet>();
    return source;
}
}  // namespace

const FirstAdLoad& FirstAdLoadSource::Current() { return *Installed(); }

void FirstAdLoadSource::Use(std::shared_ptr<FirstAdLoad> source) {
    Installed() = source ? std::move(source) : std::make_shared<NoAdsYet>();
}

}  // namespace Brasswick
