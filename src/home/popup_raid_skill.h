#pragma once
// The raid's skill choice: three allies to add to the squad. The game stands still exactly while
// the choice is open. Cards 0 and 1 are taken at once; card 2 and a fresh draw of all three each
// cost a watched video. Choosing sends the card's SkillSlotData with EVENT_RAID_CHOOSE_SKILL.
#include <vector>

#include "combat/skill_slot_data.h"
#include "core/ez.h"
#include "core/popup.h"
#include "home/raid_popups_video.h"
#include "home/raid_skill_panel_slot.h"

namespace Brasswick {

class PopupRaidSkill : public Popup {
public:
    Pool<RaidSkillPanelSlot> listSkill;  // card pool; the first entry is the authored card
    engine::Handle<EasyButton> btnReRoll;
    std::vector<SkillSlotData> listSkillData;  // the offers on the cards, in card order

    template <class F>
    void Fields(F& f) {
        Popup::Fields(f);
        f("listSkill", listSkill);
        f("btnReRoll", btnReRoll);
    }

    // Opens the popup (built from "Popups/PopupRaidSkill" on first use); null without a popup manager.
    static PopupRaidSkill* Show();

    // Pauses and lays out three fresh offers.
    void Init() override;
    void Hide() override;

    // A press on a card: 0 and 1 choose at once, 2 after a watched video.
    void Slot_OnClick(RaidSkillPanelSlot& slot);
    void ReRoll_OnClick();
    // Resumes, raises EVENT_RAID_CHOOSE_SKILL with the card's offer and closes. Once per opening.
    void OnChooseSkill(RaidSkillPanelSlot& slot, bool chosen);

    // The cards built for this opening, in card order.
    const std::vector<engine::Handle<RaidSkillPanelSlot>>& cards() const { return cards_; }
    bool videoPending() const { return video_.pending(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    unsigned frameHooks() const override { return 0; }

private:
    void BuildCards();
    std::vector<engine::Handle<RaidSkillPanelSlot>> cards_;
    RaidPopupsVideo video_;
    bool chosen_ = false;
};

}  // namespace Brasswick
