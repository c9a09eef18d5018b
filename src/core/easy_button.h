#pragma once
// Every tappable control of the game's screens: pointer events become one stored action, with
// tactile feedback (a press-scale, a pressed sprite, a sunken child) and a grey look while disabled.
#include <any>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_material.h"

namespace Brasswick {

class EasyButton : public engine::Component,
                   public engine::PointerDownHandler,
                   public engine::PointerUpHandler,
                   public engine::PointerClickHandler,
                   public engine::PointerExitHandler {
public:
    // A resting height not yet captured.
    static constexpr float kUnsetPosY = -1e9f;
    static constexpr float kScaleStepPerFrame = 0.02f;

    engine::Handle<engine::Label> txt;  // optional caption
    bool enableScaleFX = true;
    bool enableGrayFX = false;
    bool enableSpriteFX = false;
    std::string normalSprite, pressedSprite, disableSprite;  // sprite resource paths
    float posY = kUnsetPosY;                                 // resting local y of Down
    engine::Handle<engine::GameObject> Down;                 // optional child that sinks while pressed
    int DownPixel = 0;
    bool SOUND = true;
    float scaleBase = 1.0f;  // replaced on creation
    float scaleRatio = 0.95f;
    bool disable = false;

    template <class F>
    void Fields(F& f) {
        f("txt", txt);
        f("enableScaleFX", enableScaleFX);
        f("enableGrayFX", enableGrayFX);
        f("enableSpriteFX", enableSpriteFX);
        f("normalSprite", normalSprite);
        f("pressedSprite", pressedSprite);
        f("disableSprite", disableSprite);
        f("posY", posY);
        f("Down", Down);
        f("DownPixel", DownPixel);
        f("SOUND", SOUND);
        f("scaleRatio", scaleRatio);
        f("disable", disable);
    }

    // -1 shrinking, +1 growing back, 0 idle.
    int scaleFlow = 0;
    std::function<void()> act;
    std::function<void(const std::any&)> actO;
    std::any o;
    std::function<void()> OnDown, OnUp, OnExit;

    // Replaces any earlier click action.
    void OnClick(std::function<void()> action);
    void OnClick(std::function<void(const std::any&)> action, std::any argument);

    // The caption's text; "" (and writes ignored) without a caption.
    std::string Text() const;
    void SetText(std::string text);

    bool Disable() const { return disable; }
    bool isPressed() const { return pressed_; }
    void SetDisable(bool value);

    // The grey-scale material of this button, made on first use.
    std::shared_ptr<engine::UiMaterial> GreyMat();
    // The button's own image, looked up on first use.
    engine::Image* Img();

    void OnPointerDown(const engine::UiPointerEvent& e) override;
    void OnPointerUp(const engine::UiPointerEvent& e) override;
    void OnPointerClick(const engine::UiPointerEvent& e) override;
    void OnPointerExit(const engine::UiPointerEvent& e) override;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    unsigned frameHooks() const override { return kUpdate; }

private:
    // Back to the resting look after a press (pointer up, exit or deactivation).
    void RestoreLook();
    void ShowSprite(const std::string& path);

    std::shared_ptr<engine::UiMaterial> greyMat_;
    // Held down on this button. Not scaleFlow == -1: that ends once the shrink is done, and a
    // long press dragged off or cut by a deactivation must still get its look back.
    bool pressed_ = false;
    engine::Handle<engine::Image> img_;
};

}  // namespace Brasswick
