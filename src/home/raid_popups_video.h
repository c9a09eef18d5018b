#pragma once
// One rewarded video at a time for a raid popup. While a video is out, further asks are refused
// (a double tap cannot start a second video, which would answer the first with a refusal); an
// answer is used only while the request stands: Cancel (the popup closed) drops it, as does the
// owner's destruction. A video that gives nothing shows the no-ads toast and grants nothing.
#include <functional>
#include <memory>

namespace engine {
class Object;
}

namespace Brasswick {

class RaidPopupsVideo {
public:
    // Asks for a video at `placement`; `granted` runs once it is watched. False (nothing asked)
    // while another video of this request is out.
    bool Ask(engine::Object* owner, const char* placement, std::function<void()> granted);
    bool pending() const { return live_ && *live_; }
    // The answer of the video out now, if any, is dropped.
    void Cancel();

private:
    std::shared_ptr<bool> live_;
};

}  // namespace Brasswick
