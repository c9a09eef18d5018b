/*
 * Deals three reward cards after a raid, lets the player turn them, and pays the turned ones on
 * continue. Init resets the chest and fills listData; a card's press comes back through
 * OpenMask_OnClick for the free turn or Get_OnClick for a video turn, and both end in
 * OnChooseReward, which records the card in listReward. ReceiveReward walks that list, pays each
 * card and reloads the scene. Open() guards every press and paid_ shuts the chest after payment,
 * so Init has to clear it before a new deal.
 */
#include "home/popup_raid_chest.h"

#include <string>

#include "core/manager_event.h"
#include "core/manager_popup.h"
#include "data/data_use_in_game.h"
#include "data/game_data_store.h"
#include "data/weapon_type.h"
#include "engine/core/game_object.h"
#include "engine/prefs/preferences.h"
#include "home/popup_raid_chest_draws.h"
#include "home/raid_popups_exit.h"
#include "home/ui_controller.h"
#include "services/ad_placements.h"

namespace Brasswick {

PopupRaidChest* PopupRaidChest::Show() {
    PopupRaidChest* p = ManagerPopup::ShowPopup<PopupRaidChest>();
    if (p) p->Init();
    return p;
}

void PopupRaidChest::Init() {
    Popup::Init();
    // The raid's end has saved its progress; the cards are priced from the stored record. With
    // nothing stored (preferences that cannot keep anything) a load would start a new game, so
    // the record in memory is kept instead.
    if (engine::Preferences::Current().HasKey(GameDataStore::kKey) || !DataUseInGame::gameData())
        DataUseInGame::LoadData();
    else
        Ez::LogError("PopupRaidChest: no stored record to reload; the chest uses the record in memory");
    rewardLeft = 1;
    paid_ = false;
    // Drops a request left from an earlier opening, whose answer must not turn a card of the new
    // deal.
    video_.Cancel();
    Ez::Refresh(listSlot);
    // Both lists must start empty, or ReceiveReward would also pay cards turned in an earlier
    // deal.
    listData.clear();
    listReward.clear();
    if (EasyButton* b = btnContinue.Get()) {
        // Continue stays hidden until OnChooseReward has recorded a first card.
        b->gameObject()->SetActive(false);
        engine::Handle<PopupRaidChest> self(this);
        b->OnClick([self] {
            if (PopupRaidChest* p = self.Get()) p->ReceiveReward();
        });
    }
    // If the layout is weapon 2, coins 0, diamonds 1, the loop deals gold, diamonds and then a
    // weapon.
    const RaidChestDraws::Layout layout = RaidChestDraws::Places();
    for (int place = 0; place < RaidChestDraws::kCards; ++place) {
        const RewardType kind = place == layout.weapon  ? RaidChestDraws::Weapon()
                                : place == layout.coins ? RewardType::GOLD
                                                        : RewardType::DIAMOND;
        InitSlot(place, kind);
    }
}

void PopupRaidChest::InitSlot(int place, RewardType kind) {
    PopupRaidChestSlot* card = Ez::GetClone(listSlot, 0, true);
    if (!card) {
        Ez::LogError("PopupRaidChest: no card template in listSlot; card " + std::to_string(place) + " is missing");
        return;
    }
    const GameData& data = *DataUseInGame::gameData();
    const bool currency = kind == RewardType::GOLD || kind == RewardType::DIAMOND;
    // Each currency card makes its own three-way draw, so a high coin prize says nothing about the
    // diamond prize. A weapon card has amount 1.
    const int amount = currency ? RaidChestDraws::Amount(kind, RaidChestDraws::ThreeWay(), data) : 1;
    // The bot and the tests find the cards by these names.
    card->gameObject()->SetName("Card" + std::to_string(place));
    card->transform().SetSiblingIndex(place);
    card->Init(kind, amount, place, this);
    listData.emplace_back(card);
}

void PopupRaidChest::OpenMask_OnClick(PopupRaidChestSlot& card) {
    if (!Open() || card.isReward) return;
    // Video turns also lower the counter, so it can fall below zero: after one free and two paid
    // turns it is -2.
    if (rewardLeft <= 0) {
        Ez::Log("PopupRaidChest: the free turn is used; this card needs a video");
        return;
    }
    OnChooseReward(card);
    card.Turn();
}

void PopupRaidChest::Get_OnClick(PopupRaidChestSlot& card) {
    if (!Open() || card.isReward) return;
    engine::Handle<PopupRaidChest> self(this);
    engine::Handle<PopupRaidChestSlot> slot(&card);
    // Handles and not pointers go into the callback, since the popup or the card may be gone when
    // the answer comes.
    video_.Ask(this, AdPlacement::raidrewardextra, [self, slot] {
        PopupRaidChest* chest = self.Get();
        PopupRaidChestSlot* c = slot.Get();
        // The state may have changed while the video ran, so the checks made before asking are
        // repeated. A chest already paid or closed, or a card already turned, ignores the answer.
        if (!chest || !c || !chest->Open() || c->isReward) return;
        c->HidePaidTurn();
        chest->OnChooseReward(*c);
        c->Turn();
    });
}

void PopupRaidChest::OnChooseReward(PopupRaidChestSlot& card) {
    --rewardLeft;
    // Set before the flip starts, so a second tap during the flip is refused by the isReward
    // checks.
    card.isReward = true;
    if (EasyButton* b = btnContinue.Get()) b->gameObject()->SetActive(true);
    // The free turn is now used, so each card still face down switches to its video offer.
    for (auto& h : listData)
        if (PopupRaidChestSlot* other = h.Get(); other && other != &card && !other->isReward) other->OfferPaidTurn();
    listReward.emplace_back(&card);
}

void PopupRaidChest::ReceiveReward() {
    if (!Open()) return;
    // Set before any payment, so that another press on continue fails Open() and cannot pay the
    // cards again.
    paid_ = true;
    video_.Cancel();
    if (!DataUseInGame::gameData()) {
        Ez::LogError("PopupRaidChest: no player record to pay into");
    } else {
        // listReward is in turning order, and cards left face down are not in it.
        for (auto& h : listReward)
            if (const PopupRaidChestSlot* card = h.Get()) Pay(*card);
    }
    if (UIController* ui = UIController::instance()) ui->UpdateCoinAndTicket();
    RaidPopupsExit::ClearAndReload();
}

void PopupRaidChest::Pay(const PopupRaidChestSlot& card) {
    GameData& data = *DataUseInGame::gameData();
    UIController* ui = UIController::instance();
    switch (card.type) {
        case RewardType::GOLD:
            data.userGold += card.amount;
            ManagerEvent::RaiseEvent(EventCMD::EVENT_EARN_COIN, card.amount);
            if (ui) {
                ui->TriggerNoti();
                ui->ReloadBoosterPrice();
            }
            break;
        case RewardType::DIAMOND:
            data.userDiamond += card.amount;
            if (ui) ui->TriggerNoti();
            ManagerEvent::RaiseEvent(EventCMD::EVENT_EARN_DIAMOND, card.amount);
            break;
        default: {
            // A weapon reward is the weapon of the same number, stored at level 1.
            const EquipmentData weapon = data.storageData.Add(static_cast<WeaponType>(card.type), 1);
            ManagerEvent::RaiseEvent(EventCMD::EVENT_EARN_WEAPON, weapon);
            break;
        }
    }
    // Saves after each card, so three turned cards mean three saves and a card already paid does
    // not wait for the next.
    DataUseInGame::SaveData();
}

void PopupRaidChest::Hide() {
    video_.Cancel();
    Popup::Hide();
}

// Covers a popup that is disabled without passing through Hide.
void PopupRaidChest::OnDisable() { video_.Cancel(); }

}  // namespace Brasswick
