/*
 * Runs one choice of an ally card while the raid is paused. Init resets the opening, then
 * BuildCards takes the pause, draws the offers and fills the cards. A press reaches OnChooseSkill
 * directly or through a watched video, and once chosen_ is set further presses and late video
 * answers do nothing. Closing cancels the video and releases the pause.
 */
#include "home/popup_raid_skill.h"

#include <string>

#include "core/manager_event.h"
#include "core/manager_popup.h"
#include "engine/core/game_object.h"
#include "home/popup_raid_skill_offers.h"
#include "home/raid_pause.h"
#include "services/ad_placements.h"

namespace Brasswick {

PopupRaidSkill* PopupRaidSkill::Show() {
    PopupRaidSkill* p = ManagerPopup::ShowPopup<PopupRaidSkill>();
    if (p) p->Init();
    return p;
}

void PopupRaidSkill::Init() {
    Popup::Init();
    chosen_ = false;
    video_.Cancel();
    if (EasyButton* b = btnReRoll.Get()) {
        engine::Handle<PopupRaidSkill> self(this);
        b->OnClick([self] {
            if (PopupRaidSkill* p = self.Get()) p->ReRoll_OnClick();
        });
    }
    BuildCards();
}

// Serves the first layout and each re-roll. The offers are stored before the cards are made, so
// listSkillData is full even when a missing template leaves cards_ empty.
void PopupRaidSkill::BuildCards() {
    Ez::Refresh(listSkill);
    RaidPause::Hold(this);
    const auto offers = RaidSkillOffers::Draw();
    listSkillData.assign(offers.begin(), offers.end());
    cards_.clear();
    for (const SkillSlotData& offer : offers) {
        RaidSkillPanelSlot* card = Ez::GetClone(listSkill, 0, true);
        if (!card) {
            Ez::LogError("PopupRaidSkill: no card template in listSkill; the choice shows no cards");
            return;
        }
        // The bot and the tests find the cards by these names.
        card->gameObject()->SetName("Card" + std::to_string(offer.id));
        // The sibling index fixes the order on screen by offer id, whatever order the pool hands
        // its cards out in.
        card->transform().SetSiblingIndex(offer.id);
        card->Init(offer, this, offer.id == RaidSkillOffers::kStrongCard);
        cards_.emplace_back(card);
    }
}

void PopupRaidSkill::Slot_OnClick(RaidSkillPanelSlot& slot) {
    if (chosen_ || !isActiveAndEnabled()) return;
    if (slot.data().id != RaidSkillOffers::kStrongCard) {
        OnChooseSkill(slot, true);
        return;
    }
    engine::Handle<PopupRaidSkill> self(this);
    // The answer comes later, when the popup or the card may be gone, so both are held by handle.
    // A choice made meanwhile is caught by the chosen_ test in OnChooseSkill.
    engine::Handle<RaidSkillPanelSlot> card(&slot);
    video_.Ask(this, AdPlacement::choosestrongweapon, [self, card] {
        PopupRaidSkill* p = self.Get();
        if (p && card && p->isActiveAndEnabled()) p->OnChooseSkill(*card.Get(), true);
    });
}

void PopupRaidSkill::ReRoll_OnClick() {
    if (chosen_ || !isActiveAndEnabled()) return;
    engine::Handle<PopupRaidSkill> self(this);
    video_.Ask(this, AdPlacement::rerollskilllist, [self] {
        PopupRaidSkill* p = self.Get();
        // BuildCards does not test chosen_ itself, so a late answer is stopped here from replacing
        // the cards after a choice.
        if (p && !p->chosen_ && p->isActiveAndEnabled()) p->BuildCards();
    });
}

void PopupRaidSkill::OnChooseSkill(RaidSkillPanelSlot& slot, bool chosen) {
    if (!chosen || chosen_) return;
    // Set before the event is raised, so a listener that leads back here cannot choose twice.
    chosen_ = true;
    slot.ShowChosen();
    RaidPause::Release(this);
    // Taken as a copy, because a listener may close the popup or unload the scene while the event
    // is being raised.
    const SkillSlotData offer = slot.data();
    ManagerEvent::RaiseEvent(EventCMD::EVENT_RAID_CHOOSE_SKILL, offer);
    // A listener may already have closed the popup (a scene load).
    if (gameObject()->activeSelf()) Hide();
}

void PopupRaidSkill::Hide() {
    video_.Cancel();
    // After a choice this repeats the release made in OnChooseSkill, so Release has to accept a
    // second call for the same popup.
    RaidPause::Release(this);
    Popup::Hide();
}

void PopupRaidSkill::OnEnable() { chosen_ = false; }

// However the popup goes (closed, its parent hidden, the scene unloaded), the game runs again and
// a video still out is forgotten.
void PopupRaidSkill::OnDisable() {
    video_.Cancel();
    RaidPause::Release(this);
}

void PopupRaidSkill::OnDestroy() {
    video_.Cancel();
    RaidPause::Release(this);
}

}  // namespace Brasswick
