#pragma once
// A raid's wave-progress strip: one stop per wave and a finish after the last, over a bar that
// fills from the first stop to the finish as the waves go by. Pooled stops, so a raid's reload
// reuses them.
#include <vector>

#include "core/ez.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "home/raid_progress_node.h"

namespace Brasswick {

class RaidProgressCounter : public engine::Component {
public:
    Pool<RaidProgressNode> listNode;                            // the first entry is the authored stop
    engine::Handle<engine::Image> imgFill;                      // the bar, filled from 0 to 1
    engine::Handle<engine::RectTransform> rectTransform;        // the row the stops sit in
    std::vector<engine::Handle<RaidProgressNode>> listNodeObj;  // the stops shown, in order
    float plusValue = 0;                                        // the bar's share of one wave

    template <class F>
    void Fields(F& f) {
        f("listNode", listNode);
        f("imgFill", imgFill);
        f("rectTransform", rectTransform);
    }

    // Stops 0 to waveNumber: the first reached, the last the finish.
    void Init(int waveNumber);
    // Re-initialises stop i as reached.
    void ActiveNode(int i, bool hasText);
    // The bar moves on by one wave.
    void UpdateProgress();
    // Wave `wave` (from 1) has started: every stop up to it is reached and the bar stands at it.
    // Waves passed over in one go are caught up; a repeated report changes nothing.
    void ShowWave(int wave);
    // The raid is won: the finish is reached and the bar is full.
    void ShowFinished();

    int waveCount() const { return waveNumber_; }
    float fill() const { return fill_; }
    unsigned frameHooks() const override { return 0; }

private:
    void ApplyFill();

    int waveNumber_ = 0;
    int reached_ = 0;  // stops reached so far
    float fill_ = 0;
};

}  // namespace Brasswick
