#pragma once
// One card of the raid chest: face down until it is turned, for free (the card back is the
// button) or, once the free turn is used, for a watched video (the button under the card). The
// flip squeezes the card to its edge and opens it again on its face, since the interface draws
// no perspective.
#include <string>
#include <vector>

#include "core/easy_button.h"
#include "data/reward_type.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Brasswick {

class PopupRaidChest;

class PopupRaidChestSlot : public engine::Component {
public:
    static constexpr float kFlipDegrees = 160.0f;
    static constexpr float kFlipSeconds = 1.0f;

    engine::Handle<engine::GameObject> nGlow, nMask;  // the glow once turned; the card back
    engine::Handle<engine::Image> imgReward, imgMask;
    engine::Handle<engine::Label> txtAmount;
    engine::Handle<EasyButton> btnOpenMask, btnGet;   // the free turn; the turn for a video
    std::vector<std::string> arrSpritesReward;        // [0] coin, [1] diamond
    std::vector<engine::UiColor> arrAmountColors;          // the amount's colour: [0] coin, [1] diamond, [2] weapon
    int index = 0;
    bool isReward = false;  // turned
    RewardType type = RewardType::GOLD;
    int amount = 0;

    template <class F>
    void Fields(F& f) {
        f("nGlow", nGlow);
        f("nMask", nMask);
        f("imgReward", imgReward);
        f("imgMask", imgMask);
        f("txtAmount", txtAmount);
        f("btnOpenMask", btnOpenMask);
        f("btnGet", btnGet);
        f("arrSpritesReward", arrSpritesReward);
        f("arrAmountColors", arrAmountColors);
        f("index", index);
    }

    // Face down, showing `rewardType` × `rewardAmount` on its face; presses go to `owner`.
    void Init(RewardType rewardType, int rewardAmount, int cardIndex, PopupRaidChest* owner);
    // The free turn is gone: the card back no longer takes presses and the video button shows.
    void OfferPaidTurn();
    void HidePaidTurn();
    // Marks the card turned and flips it face up; the glow shows once the flip ends.
    void Turn();
    bool flipping() const { return flip_.IsActive(); }
    float flipDegrees() const { return flipDegrees_; }

    void OnDisable() override;
    unsigned frameHooks() const override { return 0; }

private:
    void ApplyFlip(float degrees);
    void EndFlip();
    engine::TweenHandle flip_;
    float flipDegrees_ = 0.0f;
};

}  // namespace Brasswick
