/*
 * Runs a rewarded video request and accepts its answer at most once. Ask shares one flag between
 * this object and the callback; the answer or Cancel lowers it, and pending reads it to refuse a
 * second request.
 */
#include "home/raid_popups_video.h"

#include "core/ez.h"
#include "core/manager_toast.h"
#include "engine/core/handle.h"
#include "services/ad_placements.h"
#include "services/ads_controller.h"

namespace Brasswick {

bool RaidPopupsVideo::Ask(engine::Object* owner, const char* placement, std::function<void()> granted) {
    if (pending()) {
        Ez::Log(std::string("RaidPopupsVideo: a video is already out; ") + placement + " waits for its answer");
        return false;
    }
    AdsController* ads = AdsController::instance();
    // With no ads controller the request is already over: no flag is raised, so the next ask is
    // not refused.
    if (!ads) {
        ManagerToast::Show(AdPlacement::kNoAdsMessage, 1.0f);
        return true;
    }
    // Each request gets its own flag, so a late answer to a cancelled video still sees false even
    // when a newer video is out.
    auto live = std::make_shared<bool>(true);
    live_ = live;
    engine::Handle<engine::Object> who(owner);
    ads->ShowRewardedVideo(
        [live, who, granted = std::move(granted)](bool completed) {
            if (!*live) {
                Ez::Log("RaidPopupsVideo: a video answered after its popup closed; dropped");
                return;
            }
            *live = false;
            // The flag is already down at this point, so the granted callback may ask for another
            // video straight away.
            if (!who) return;
            if (!completed) {
                ManagerToast::Show(AdPlacement::kNoAdsMessage, 1.0f);
                return;
            }
            if (granted) granted();
        },
        nullptr, placement, owner);
    return true;
}

void RaidPopupsVideo::Cancel() {
    if (live_) *live_ = false;
    live_.reset();
}

}  // namespace Brasswick
