#pragma once
// What draws house ads: the game's own interface installs one in windowed play. Called on the main
// thread; without a presenter (headless) the house-ad network completes ads by its settings.
#include <functional>
#include <string>

namespace engine {

enum class AdFormat { Rewarded, Interstitial, AppOpen };

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // Shows a full-screen ad for `watchSeconds`; `finished(watchedToEnd)` once it is closed.
    virtual void Present(AdFormat format, const std::string& placement, float watchSeconds,
                         std::function<void(bool watchedToEnd)> finished) = 0;
    virtual void ShowBanner(bool visible) = 0;
};

}  // namespace engine
