#pragma once
// Weapon descriptions of the equipment panel: resource "Data/InventoryData".
#include <optional>
#include <string>
#include <vector>

#include "data/weapon_type.h"

namespace Brasswick {

struct InventoryData {
    static constexpr const char* kPath = "Data/InventoryData";

    int TYPE_WEAPON = -1;  // a WeaponType value
    std::string DESCRIPTION;

    template <class F>
    void Fields(F& f) {
        f("TYPE_WEAPON", TYPE_WEAPON);
        f("DESCRIPTION", DESCRIPTION);
    }
    friend bool operator==(const InventoryData&, const InventoryData&) = default;

    static std::vector<InventoryData>& listInventoryData();  // the running game's
    static std::vector<InventoryData> GetData();
    static std::optional<InventoryData> GetData(WeaponType type);
};

}  // namespace Brasswick
