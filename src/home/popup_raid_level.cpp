/*
 * Shows the saved raids as cards and closes the list when one is chosen. Show opens the popup and
 * Init rebuilds the cards from the player record. A choice reaches OnChooseRaid either directly
 * through OnRaidChosen or through the event registered in Awake, and it ends in Hide, where
 * closing asks for its own interstitial.
 */
#include "home/popup_raid_level.h"

#include "core/manager_event.h"
#include "core/manager_popup.h"
#include "data/data_use_in_game.h"
#include "home/popup_raid_level_tutorial.h"
#include "services/ad_placements.h"
#include "services/ads_controller.h"

namespace Brasswick {
namespace {
void AskInterstitial(const char* where) {
    if (AdsController* ads = AdsController::instance()) ads->ShowInterAd(nullptr, where, false);
}
}  // namespace

PopupRaidLevel* PopupRaidLevel::Show() {
    PopupRaidLevel* p = ManagerPopup::ShowPopup<PopupRaidLevel>();
    if (p) p->Init();
    return p;
}

void PopupRaidLevel::OnRaidChosen(const OpenRaidData& raid) {
    ManagerPopup* m = ManagerPopup::Instance();
    if (!m) return;
    // A copy: closing a list raises CLOSE_POPUP, and nothing may change the list under the walk.
    const std::vector<engine::Handle<Popup>> popups = m->listPopup();
    for (const auto& h : popups)
        if (auto* list = dynamic_cast<PopupRaidLevel*>(h.Get())) list->OnChooseRaid(raid);
}

void PopupRaidLevel::Awake() { ManagerEvent::RegEvent(EventCMD::EVENT_CHOOSE_RAID, this, &PopupRaidLevel::OnChooseRaid); }

// The registration made in Awake points at this object, so it has to go before the object does.
void PopupRaidLevel::OnDestroy() { ManagerEvent::RemoveEventsOf(this); }

void PopupRaidLevel::Init() {
    Popup::Init();
    if (!DataUseInGame::gameData()) DataUseInGame::LoadData();
    const GameData& data = *DataUseInGame::gameData();
    Ez::Refresh(listSlot);
    listSlotObject.clear();
    for (const RaidProgress& raid : data.listRaidProgress) {
        RaidLevelSlot* slot = Ez::GetClone(listSlot, 0, true);
        if (!slot) {
            Ez::LogError("PopupRaidLevel: no card template in listSlot; the raid list stays empty");
            // Every card comes from the same template, so the remaining raids would fail in the
            // same way.
            break;
        }
        // Named after the raid, in saved order, so a card is found by its raid.
        slot->gameObject()->SetName("Raid" + std::to_string(raid.mapId));
        slot->transform().SetAsLastSibling();
        slot->Init(raid);
        listSlotObject.emplace_back(slot);
    }
    if (data.currentTut == TutType::OPEN_RAID && !listSlotObject.empty())
        if (RaidLevelSlot* first = listSlotObject.front().Get()) {
            engine::Transform* list = first->transform().parent();
            // The tutorial points at the first card's difficulty button, or at the whole card when
            // it has no such button.
            engine::GameObject* point = first->btnChooseDifficulty ? first->btnChooseDifficulty->gameObject() : first->gameObject();
            if (list) RaidMenuTutorial::Show(TutType::CHOOSE_RAID_LEVEL, list->gameObject(), point);
        }
}

void PopupRaidLevel::Hide() {
    // An already closed list returns before the ad request, so one close asks only once.
    if (!gameObject()->activeSelf()) return;
    AskInterstitial(AdPlacement::turnoffraid);
    Popup::Hide();
}

void PopupRaidLevel::OnChooseRaid(const EventPayload&) {
    // A choice can arrive twice, from OnRaidChosen and from the event; the second finds the list
    // closed and asks for no further ad.
    if (!gameObject()->activeSelf()) return;
    // A choice makes two requests: this one, then the one in Hide.
    AskInterstitial(AdPlacement::chooseraidlevel);
    Hide();
}

}  // namespace Brasswick
