#pragma once
// The raid chest opened over a stored record the test chooses, with videos ready.
#include "home/popup_raid_chest.h"
#include "raid_popups_fixture.h"

namespace raid_popups_test {

inline const std::string kChest = std::string(kPopups) + "PopupRaidChest(Clone)";
inline std::string ChestCard(int i) { return kChest + "/Cards/Card" + std::to_string(i); }

class ChestTest : public RaidPopupsTest {
protected:
    void SetUp() override {
        RaidPopupsTest::SetUp();
        MakeAds();
    }
    // Stores the record as `edit` leaves it and opens the chest.
    Brasswick::PopupRaidChest* OpenChest(const std::function<void(Brasswick::GameData&)>& edit = nullptr) {
        if (edit) edit(data());
        Brasswick::DataUseInGame::SaveData();
        chest = Brasswick::PopupRaidChest::Show();
        Frame();
        return chest;
    }
    Brasswick::PopupRaidChestSlot* Card(int i) {
        engine::GameObject* g = Find(ChestCard(i));
        return g ? g->GetComponent<Brasswick::PopupRaidChestSlot>() : nullptr;
    }
    // The place of the card holding `type` (a weapon for any other than gold and diamonds).
    int PlaceOf(bool weapon, Brasswick::RewardType type = Brasswick::RewardType::GOLD) {
        for (int i = 0; i < 3; ++i) {
            const auto t = Card(i)->type;
            const bool isWeapon = t != Brasswick::RewardType::GOLD && t != Brasswick::RewardType::DIAMOND;
            if (weapon ? isWeapon : t == type) return i;
        }
        return -1;
    }

    Brasswick::PopupRaidChest* chest = nullptr;
};

}  // namespace raid_popups_test
