#pragma once
// The raid list: one card per saved raid, in saved order. Choosing a raid (EVENT_CHOOSE_RAID)
// asks for the "chooseraidlevel" interstitial and closes the list; every close first asks for
// the "turnoffraid" interstitial (the ad pacing decides what shows).
#include <vector>

#include "core/ez.h"
#include "core/my_event.h"
#include "core/popup.h"
#include "engine/core/handle.h"
#include "engine/core/handle_json.h"
#include "home/raid_level_slot.h"
#include "levels/open_raid_data.h"

namespace Brasswick {

class PopupRaidLevel : public Popup {
public:
    Pool<RaidLevelSlot> listSlot;                              // the card pool (its first entry the template)
    std::vector<engine::Handle<RaidLevelSlot>> listSlotObject;  // the cards built by the last Init

    template <class F>
    void Fields(F& f) {
        Popup::Fields(f);
        f("listSlot", listSlot);
    }

    // Opens the list (built from "Popups/PopupRaidLevel" on first use); null without a popup manager.
    static PopupRaidLevel* Show();
    // Tells every open raid list that a raid was chosen (see OnChooseRaid).
    static void OnRaidChosen(const OpenRaidData& raid);

    void Init() override;
    void Hide() override;
    // Listener of EVENT_CHOOSE_RAID: the interstitial, then the list closes. A closed list ignores it.
    void OnChooseRaid(const EventPayload& payload);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Brasswick
