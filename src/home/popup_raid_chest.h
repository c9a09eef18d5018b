#pragma once
// The chest after a won raid chosen from the raid menu: three face-down cards (a weapon, coins and
// diamonds in random places). One card turns for free; each other one for a watched video.
// Nothing is credited until continue, which pays the turned cards in turning order, saves, and
// reloads the scene. Each card is paid once: a second tap while it flips, a second tap while its
// video is out, or a video answer after the chest closed pays nothing more.
#include <vector>

#include "core/ez.h"
#include "core/popup.h"
#include "home/popup_raid_chest_slot.h"
#include "home/raid_popups_video.h"

namespace Brasswick {

class PopupRaidChest : public Popup {
public:
    engine::Handle<EasyButton> btnContinue;
    Pool<PopupRaidChestSlot> listSlot;  // card pool; the first entry is the authored card

    template <class F>
    void Fields(F& f) {
        Popup::Fields(f);
        f("btnContinue", btnContinue);
        f("listSlot", listSlot);
    }

    std::vector<engine::Handle<PopupRaidChestSlot>> listData;    // the three cards, in place order
    std::vector<engine::Handle<PopupRaidChestSlot>> listReward;  // the turned cards, in turning order
    int rewardLeft = 1;                                          // free turns left

    // Opens the popup (built from "Popups/PopupRaidChest" on first use); null without a popup manager.
    static PopupRaidChest* Show();

    // Reloads the saved record and deals three new face-down cards.
    void Init() override;
    void Hide() override;

    void OpenMask_OnClick(PopupRaidChestSlot& card);
    void Get_OnClick(PopupRaidChestSlot& card);
    void OnChooseReward(PopupRaidChestSlot& card);
    // Continue: pays every turned card, saves, clears the game and reloads the scene. Once.
    void ReceiveReward();

    bool videoPending() const { return video_.pending(); }
    bool paid() const { return paid_; }

    void OnDisable() override;
    unsigned frameHooks() const override { return 0; }

private:
    void InitSlot(int place, RewardType kind);
    void Pay(const PopupRaidChestSlot& card);
    bool Open() const { return !paid_ && isActiveAndEnabled(); }

    RaidPopupsVideo video_;
    bool paid_ = false;
};

}  // namespace Brasswick
