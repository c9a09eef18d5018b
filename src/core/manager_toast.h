#pragma once
// Short messages over the game, one at a time from a queue: each fades in, stays its time and
// fades out. The first live manager takes the messages; one destroyed with its scene reads as
// none, so the next scene's manager takes over.
#include <deque>
#include <string>

#include "core/toast.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace Brasswick {

class ManagerToast : public engine::Component {
public:
    // Fades move by a fixed step per frame: about 34 frames at any frame rate.
    static constexpr float kFadeStepPerFrame = 0.03f;
    // Wider text wraps at this width.
    static constexpr float kMaxWidth = 1500.0f;

    engine::Handle<engine::CanvasGroup> canvas;
    engine::Handle<engine::HorizontalLayoutGroup> layoutGroup;
    engine::Handle<engine::LayoutElement> layoutElement;
    engine::Handle<engine::Label> txtContent;

    template <class F>
    void Fields(F& f) {
        f("canvas", canvas);
        f("layoutGroup", layoutGroup);
        f("layoutElement", layoutElement);
        f("txtContent", txtContent);
    }

    static ManagerToast* Instance();
    // Queues a message for `time` seconds; nothing without a live manager.
    static void Show(const std::string& mess, float time);

    // The same message as the last one queued is ignored.
    void AddToast(const std::string& mess, float time);
    const std::deque<Toast>& listToast() const { return listToast_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    unsigned frameHooks() const override { return 0; }

private:
    engine::Routine Display();
    void SetAlpha(float a);
    std::deque<Toast> listToast_;
    bool displaying_ = false;
};

}  // namespace Brasswick
