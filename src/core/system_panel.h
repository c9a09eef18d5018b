#pragma once
// A two-door transition: the doors close over the screen, a scene loads behind them, and they
// open again. The newest panel replaces (and destroys) an older one.
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace Brasswick {

class SystemPanel : public engine::Component {
public:
    static constexpr float kDoorSeconds = 1.0f;
    static constexpr float kHideAfterSeconds = 2.0f;

    engine::Handle<engine::GameObject> loadingScreen;  // holds the doors
    engine::Handle<engine::RectTransform> doorLeft, doorRight;
    engine::Handle<engine::Label> txtLoading;
    int doorWidth = 0;

    template <class F>
    void Fields(F& f) {
        f("loadingScreen", loadingScreen);
        f("doorLeft", doorLeft);
        f("doorRight", doorRight);
        f("txtLoading", txtLoading);
    }

    static SystemPanel* instance();

    // Closes the doors; once closed shows the loading text and loads targetScene ("" for none).
    // The doors open again 2 s after the call.
    void ShowLoading(const std::string& targetScene);
    void HideLoading();

    void Awake() override;
    void OnDestroy() override;
    unsigned frameHooks() const override { return 0; }

private:
    void MoveDoors(float leftX, float rightX, std::function<void()> onArrived);
};

}  // namespace Brasswick
