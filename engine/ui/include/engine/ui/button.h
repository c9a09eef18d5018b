#pragma once
// A tappable control: pressed while a pointer is down on it (and still over it), clicked on
// release over it. The pressed look shrinks it and darkens its image.
#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"

namespace engine {

class Button : public Component,
               public PointerDownHandler,
               public PointerUpHandler,
               public PointerClickHandler,
               public PointerEnterHandler,
               public PointerExitHandler {
public:
    bool interactable = true;
    Handle<Image> targetGraphic;  // defaults to the Image on the same object
    UiColor pressedTint{0.82f, 0.82f, 0.82f, 1.0f};
    UiColor disabledTint{0.6f, 0.6f, 0.6f, 0.8f};
    float pressedScale = 0.94f;

    template <class F>
    void Fields(F& f) {
        f("interactable", interactable);
        f("targetGraphic", targetGraphic);
        f("pressedTint", pressedTint);
        f("disabledTint", disabledTint);
        f("pressedScale", pressedScale);
    }

    // Click listeners, in the order added.
    void AddListener(std::function<void()> onClick) { listeners_.push_back(std::move(onClick)); }
    void ClearListeners() { listeners_.clear(); }
    // Runs the listeners as a tap would (when interactable).
    void Click();

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return held_ && inside_; }
    int clickCount() const { return clicks_; }

    void OnPointerDown(const UiPointerEvent& e) override;
    void OnPointerUp(const UiPointerEvent& e) override;
    void OnPointerClick(const UiPointerEvent& e) override;
    void OnPointerEnter(const UiPointerEvent& e) override;
    void OnPointerExit(const UiPointerEvent& e) override;

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    unsigned frameHooks() const override { return kLateUpdate; }

private:
    Image* graphic() const;
    std::vector<std::function<void()>> listeners_;
    bool held_ = false;
    bool inside_ = false;
    bool armed_ = false;  // pressed here; a click may follow
    int pointer_ = -1;
    int clicks_ = 0;
    glm::vec3 restScale_{1.0f};
    bool shown_ = false;  // the pressed look is applied
};

}  // namespace engine
