#pragma once
// One stop of a raid's wave-progress strip: a wave not reached, the wave reached, or the finish at
// the strip's end, which carries no number.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Brasswick {

class RaidProgressNode : public engine::Component {
public:
    static constexpr int kActive = 0, kWaiting = 1, kFinish = 2;

    std::vector<std::string> arrNodeSprite;  // [0] reached, [1] not reached, [2] the finish
    engine::Handle<engine::Image> imgNode;
    engine::Handle<engine::Label> txtNode;
    int index = 0;
    bool isActive = false;

    template <class F>
    void Fields(F& f) {
        f("arrNodeSprite", arrNodeSprite);
        f("imgNode", imgNode);
        f("txtNode", txtNode);
    }

    // Which picture a stop shows: the finish when it has no number, else reached or not.
    static int SpriteFor(bool active, bool hasText);

    void Init(int nodeIndex, bool active, bool hasText);
    // The picture shown now (-1 before Init or when the picture list is short).
    int shownSprite() const { return shown_; }
    unsigned frameHooks() const override { return 0; }

private:
    int shown_ = -1;
};

}  // namespace Brasswick
