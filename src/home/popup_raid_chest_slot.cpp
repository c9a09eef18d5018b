/*
 * Takes one card from face down to face up and passes its presses to the chest, which decides
 * whether they count. Init resets the whole card, since the chest deals from a pool. Turn starts a
 * tween that feeds ApplyFlip one angle after another and finishes in EndFlip. During the flip
 * flipDegrees_ is the value behind the picture: the card's width and the visibility of its back
 * both follow from it.
 */
#include "home/popup_raid_chest_slot.h"

#include <cmath>

#include "core/ez.h"
#include "core/manager_asset.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "home/number_text.h"
#include "home/popup_raid_chest.h"

namespace Brasswick {

void PopupRaidChestSlot::Init(RewardType rewardType, int rewardAmount, int cardIndex, PopupRaidChest* owner) {
    // An old flip has to stop first, or it would go on writing its angle over the reset below.
    flip_.Kill();
    type = rewardType;
    amount = rewardAmount;
    index = cardIndex;
    isReward = false;
    ApplyFlip(0.0f);
    transform().SetLocalEulerAngles(glm::vec3(0.0f));
    if (engine::GameObject* back = nMask.Get()) back->SetActive(true);
    if (engine::GameObject* glow = nGlow.Get()) glow->SetActive(false);
    HidePaidTurn();

    if (engine::Label* label = txtAmount.Get()) {
        const bool currency = type == RewardType::GOLD || type == RewardType::DIAMOND;
        // A weapon is dealt with amount 1, so its card reads x1.
        label->SetText(currency ? NumberText::Grouped(amount) : "x" + std::to_string(amount));
        const size_t colour = type == RewardType::GOLD ? 0 : type == RewardType::DIAMOND ? 1 : 2;
        // A list of only two colours leaves a weapon's label in the colour it already had.
        if (colour < arrAmountColors.size()) label->color = arrAmountColors[colour];
    }
    if (imgReward) {
        std::string picture;
        if (type == RewardType::GOLD || type == RewardType::DIAMOND) {
            const size_t i = type == RewardType::GOLD ? 0 : 1;
            if (i < arrSpritesReward.size())
                picture = arrSpritesReward[i];
            else
                Ez::LogError("PopupRaidChestSlot: no picture " + std::to_string(i) + " in arrSpritesReward");
        } else {
            // A weapon reward is the weapon of the same number.
            picture = ManagerAsset::PathFor(ManagerAsset::WEAPON_SPRITE_URL, static_cast<int>(type));
        }
        imgReward->SetSprite(picture);
    }

    engine::Handle<PopupRaidChest> chest(owner);
    engine::Handle<PopupRaidChestSlot> self(this);
    if (EasyButton* b = btnOpenMask.Get()) {
        b->SetDisable(false);
        b->OnClick([chest, self] {
            if (PopupRaidChest* c = chest.Get(); c && self) c->OpenMask_OnClick(*self.Get());
        });
    }
    if (EasyButton* b = btnGet.Get())
        b->OnClick([chest, self] {
            if (PopupRaidChest* c = chest.Get(); c && self) c->Get_OnClick(*self.Get());
        });
}

void PopupRaidChestSlot::OfferPaidTurn() {
    if (EasyButton* b = btnOpenMask.Get()) b->SetDisable(true);
    if (EasyButton* b = btnGet.Get()) b->gameObject()->SetActive(true);
}

void PopupRaidChestSlot::HidePaidTurn() {
    if (EasyButton* b = btnGet.Get()) b->gameObject()->SetActive(false);
}

void PopupRaidChestSlot::Turn() {
    // The chest has already set this in OnChooseReward; setting it here too means that Turn by
    // itself marks the card.
    isReward = true;
    // Needed for the card turned for free, because OfferPaidTurn disables only the backs of the
    // others.
    if (EasyButton* b = btnOpenMask.Get()) b->SetDisable(true);
    flip_.Kill();
    engine::Handle<PopupRaidChestSlot> self(this);
    // Unscaled: the chest turns its cards whatever the game's time scale.
    flip_ = engine::Tween::To<float>(
                engine::Handle<engine::Object>(this), [self] { return self ? self->flipDegrees_ : 0.0f; },
                [self](float d) {
                    if (self) self->ApplyFlip(d);
                },
                kFlipDegrees, kFlipSeconds)
                .SetUpdate(engine::UpdateType::Unscaled)
                .OnComplete([self] {
                    if (self) self->EndFlip();
                });
}

void PopupRaidChestSlot::ApplyFlip(float degrees) {
    flipDegrees_ = degrees;
    // Seen from the front the card's width follows the cosine; past the edge the face shows.
    const float width = std::max(0.02f, std::fabs(std::cos(glm::radians(degrees))));
    glm::vec3 s = transform().localScale();
    transform().SetLocalScale({width, s.y, s.z});
    // From 90 degrees on the back is made transparent but stays active; EndFlip switches the
    // object off. A back without a CanvasGroup stays visible until then.
    if (engine::GameObject* back = nMask.Get())
        if (auto* group = back->GetComponent<engine::CanvasGroup>()) group->alpha = degrees < 90.0f ? 1.0f : 0.0f;
}

void PopupRaidChestSlot::EndFlip() {
    ApplyFlip(kFlipDegrees);
    glm::vec3 s = transform().localScale();
    // Replaces the width of about 0.94 left by 160 degrees, so a turned card stands at full width.
    transform().SetLocalScale({1.0f, s.y, s.z});
    if (engine::GameObject* back = nMask.Get()) back->SetActive(false);
    if (engine::GameObject* glow = nGlow.Get()) glow->SetActive(true);
}

// A card hidden mid-flip (the chest closed) ends face up, so nothing is left half-turned.
void PopupRaidChestSlot::OnDisable() {
    // Only a running flip is finished here, so a card still face down stays that way. The tween is
    // killed first so that no later step can undo the final state.
    if (flip_.IsActive()) {
        flip_.Kill();
        EndFlip();
    }
}

}  // namespace Brasswick
