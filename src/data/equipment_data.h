#pragma once
// Owned weapons and the five equipment slots of the squad.
#include <vector>

#include "data/weapon_type.h"

namespace Brasswick {

// One stored weapon. The empty marker has id, type and level -1.
struct EquipmentData {
    int id = -1;
    bool isEquipped = false;
    WeaponType weaponType = WeaponType::NONE;
    int equipmentLevel = -1;  // merge level

    static EquipmentData Empty() { return {}; }
    bool IsEmpty() const { return id == -1; }

    template <class F>
    void Fields(F& f) {
        f("id", id);
        f("isEquipped", isEquipped);
        f("weaponType", weaponType);
        f("equipmentLevel", equipmentLevel);
    }
    friend bool operator==(const EquipmentData&, const EquipmentData&) = default;
};

// One equipment slot (0..4).
struct CurrentEquipmentData {
    int id = 0;
    bool isLocked = false;
    EquipmentData CurrentEquipment;  // the held weapon or the empty marker
    int price = 0;                   // diamonds to unlock the slot

    template <class F>
    void Fields(F& f) {
        f("id", id);
        f("isLocked", isLocked);
        f("CurrentEquipment", CurrentEquipment);
        f("price", price);
    }
    friend bool operator==(const CurrentEquipmentData&, const CurrentEquipmentData&) = default;
};

// Every weapon the player owns. A weapon added takes currentIndex as its id, then currentIndex
// rises by one, so ids are unique and increasing.
struct StorageData {
    int currentIndex = 0;
    std::vector<EquipmentData> listEquipment;

    // Adds a weapon with the next id and returns a copy of it.
    EquipmentData Add(WeaponType type, int level) {
        EquipmentData e;
        e.id = currentIndex++;
        e.weaponType = type;
        e.equipmentLevel = level;
        listEquipment.push_back(e);
        return e;
    }

    template <class F>
    void Fields(F& f) {
        f("currentIndex", currentIndex);
        f("listEquipment", listEquipment);
    }
    friend bool operator==(const StorageData&, const StorageData&) = default;
};

}  // namespace Brasswick
