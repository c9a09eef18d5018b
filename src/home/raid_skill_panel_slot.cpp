/*
 * Fills one card of the skill choice and passes its press on to the popup. Init puts the card back
 * to its unchosen look before showing new data, so the same card can be used again after
 * ShowChosen. Both go through ShowFrame for the border.
 */
#include "home/raid_skill_panel_slot.h"

#include "core/ez.h"
#include "core/manager_asset.h"
#include "data/weapon_type_name.h"
#include "engine/core/game_object.h"
#include "home/popup_raid_skill.h"

namespace Brasswick {

std::string RaidSkillPanelSlot::WeaponName(WeaponType type) { return std::string(WeaponTypeName(type)); }

void RaidSkillPanelSlot::Init(const SkillSlotData& data, PopupRaidSkill* owner, bool needsVideo) {
    data_ = data;
    slotId = data.id;
    transform().SetLocalScale(glm::vec3(1.0f));
    ShowFrame(0);
    // Only ally cards get a picture and a name here; for other skill types both stay as they were.
    if (data.skillType == SkillType::ADD_ALLY) {
        if (imgSkill) imgSkill->SetSprite(ManagerAsset::PathFor(ManagerAsset::WEAPON_SPRITE_URL, static_cast<int>(data.weaponType)));
        if (txtSkillName) txtSkillName->SetText(WeaponName(data.weaponType));
    }
    if (engine::GameObject* mark = imgAds.Get()) mark->SetActive(needsVideo);
    if (EasyButton* b = btnChoose.Get()) {
        b->SetDisable(false);
        b->scaleBase = 1.0f;
        b->scaleFlow = 0;
        // The press holds handles, not raw pointers, so one that comes after the popup or the card
        // is gone does nothing.
        engine::Handle<PopupRaidSkill> popup(owner);
        engine::Handle<RaidSkillPanelSlot> self(this);
        b->OnClick([popup, self] {
            if (PopupRaidSkill* p = popup.Get(); p && self) p->Slot_OnClick(*self.Get());
        });
    }
}

void RaidSkillPanelSlot::ShowChosen() {
    ShowFrame(1);
    // The button's press motion returns to its base: the chosen size becomes that base.
    if (EasyButton* b = btnChoose.Get()) {
        b->scaleBase = kChosenScale;
        b->scaleFlow = 0;
    }
    transform().SetLocalScale(glm::vec3(kChosenScale, kChosenScale, 1.0f));
}

void RaidSkillPanelSlot::ShowFrame(size_t index) {
    if (!imgBorder) return;
    // A short frame list is logged and the present border stays, instead of reading past the end.
    if (index >= arrSpritesSkillBorder.size()) {
        Ez::LogError("RaidSkillPanelSlot: no frame " + std::to_string(index) + " in arrSpritesSkillBorder");
        return;
    }
    imgBorder->SetSprite(arrSpritesSkillBorder[index]);
}

}  // namespace Brasswick
