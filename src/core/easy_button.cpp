/*
 * Turns pointer events into clicks and press looks, with optional sprite, grey and scale effects.
 * A press changes the look and sets pressed_; release or leaving goes through RestoreLook, which
 * undoes both. These handlers only choose the direction in scaleFlow, and Update moves the scale
 * frame by frame until it reaches its target. Disabling the object brings it back to rest at once.
 */
#include "core/easy_button.h"

#include <vector>

#include "core/manager_audio.h"
#include "core/ui_position.h"

namespace Brasswick {

namespace {
constexpr const char* kGreyMaterial = "Materials/GreyScaleEffect";
}

void EasyButton::OnClick(std::function<void()> action) { act = std::move(action); }

void EasyButton::OnClick(std::function<void(const std::any&)> action, std::any argument) {
    actO = std::move(action);
    o = std::move(argument);
}

std::string EasyButton::Text() const {
    const engine::Label* l = txt.Get();
    return l ? l->text() : std::string();
}

void EasyButton::SetText(std::string text) {
    if (engine::Label* l = txt.Get()) l->SetText(std::move(text));
}

std::shared_ptr<engine::UiMaterial> EasyButton::GreyMat() {
    // Made on first need and then kept, so the button sets flyColor on its own instance. If
    // loading fails it stays empty, and the next call tries again.
    if (!greyMat_)
        if (auto shared = engine::UiMaterial::Load(kGreyMaterial)) greyMat_ = shared->Instantiate();
    return greyMat_;
}

engine::Image* EasyButton::Img() {
    if (!img_) img_ = gameObject()->GetComponent<engine::Image>();
    return img_.Get();
}

void EasyButton::ShowSprite(const std::string& path) {
    if (engine::Image* i = Img()) i->SetSprite(path);
}

void EasyButton::SetDisable(bool value) {
    if (enableGrayFX) {
        std::vector<engine::Image*> images;
        gameObject()->GetComponentsInChildren<engine::Image>(images, true);
        // The button's own image is added only when the search did not return it, so it is not
        // listed twice.
        if (engine::Image* own = Img(); own && std::find(images.begin(), images.end(), own) == images.end())
            images.push_back(own);
        // Enabling passes an empty material, which takes the place of the grey one.
        std::shared_ptr<engine::UiMaterial> grey = value ? GreyMat() : nullptr;
        if (grey) grey->SetFloat("flyColor", 1.0f);
        for (engine::Image* i : images) i->SetMaterial(grey);
    }
    if (enableSpriteFX && !disableSprite.empty()) ShowSprite(value ? disableSprite : normalSprite);
    disable = value;
}

void EasyButton::Awake() {
    // An authored posY is kept; only the unset marker is replaced by the current height. This has
    // to happen before a press moves Down, as posY is the height it returns to.
    if (engine::GameObject* d = Down.Get(); d && posY == kUnsetPosY) posY = LocalY(d);
    scaleBase = transform().localScale().x;
}

void EasyButton::OnPointerClick(const engine::UiPointerEvent& e) {
    if (e.button != engine::PointerButton::Primary || disable) return;
    // Copies: the action may replace itself (a popup rewiring its buttons).
    if (act) {
        // The plain action wins: when both kinds are set, actO is not called.
        auto a = act;
        a();
    } else if (actO) {
        auto a = actO;
        auto arg = o;
        a(arg);
    }
    if (SOUND && ManagerAudio::Instance())
        if (const SoundData* data = ManagerAudio::Data()) ManagerAudio::PlaySound(data->soundClick, false);
}

void EasyButton::OnPointerDown(const engine::UiPointerEvent& e) {
    if (e.button != engine::PointerButton::Primary || disable) return;
    if (enableSpriteFX && !pressedSprite.empty()) ShowSprite(pressedSprite);
    // Measured from posY and not from the current height, so repeated presses do not add up.
    if (engine::GameObject* d = Down.Get()) SetLocalY(d, posY - static_cast<float>(DownPixel));
    scaleFlow = -1;
    pressed_ = true;
    if (OnDown) OnDown();
}

// Shared by release, leaving and disabling. It calls no listener; the pointer handlers do that
// themselves afterwards.
void EasyButton::RestoreLook() {
    if (enableSpriteFX && !normalSprite.empty()) ShowSprite(normalSprite);
    if (engine::GameObject* d = Down.Get()) SetLocalY(d, posY);
    scaleFlow = 1;
    pressed_ = false;
}

void EasyButton::OnPointerUp(const engine::UiPointerEvent& e) {
    if (e.button != engine::PointerButton::Primary) return;
    if (disable) {
        // A press cut short by disabling still gets its look back; no listener runs.
        if (pressed_) RestoreLook();
        return;
    }
    RestoreLook();
    if (OnUp) OnUp();
}

void EasyButton::OnPointerExit(const engine::UiPointerEvent&) {
    if (!pressed_) return;  // only a press is undone by leaving
    RestoreLook();
    if (OnExit) OnExit();
}

void EasyButton::Update() {
    if (!enableScaleFX || scaleFlow == 0) return;
    glm::vec3 s = transform().localScale();
    const float pressed = scaleBase * scaleRatio;
    if (scaleFlow < 0) {
        s.x -= kScaleStepPerFrame;
        s.y -= kScaleStepPerFrame;
        // A step past the target is snapped back to it: with scaleBase 1 and scaleRatio 0.9, the
        // size ends at exactly 0.9, and scaleFlow 0 stops the animation.
        if (s.x < pressed) {
            s = {pressed, pressed, scaleRatio};
            scaleFlow = 0;
        }
    } else {
        s.x += kScaleStepPerFrame;
        s.y += kScaleStepPerFrame;
        if (s.x > scaleBase) {
            s = {scaleBase, scaleBase, 1.0f};
            scaleFlow = 0;
        }
    }
    transform().SetLocalScale(s);
}

void EasyButton::OnDisable() {
    // A button switched off in mid-press gets its look back here, without OnUp or OnExit.
    if (pressed_) RestoreLook();
    // Must follow RestoreLook, which sets scaleFlow to 1; the resting scale is set directly below,
    // so no animation is left to run.
    scaleFlow = 0;
    transform().SetLocalScale({scaleBase, scaleBase, 1.0f});
}

}  // namespace Brasswick
