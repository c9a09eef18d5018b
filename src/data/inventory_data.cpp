/*
 * Gets weapon descriptions from the table file: the full list is read anew on each call, while the
 * lookup by weapon goes through the shared static cache.
 */
#include "data/inventory_data.h"

#include "data/table_file.h"

namespace Brasswick {

std::vector<InventoryData> InventoryData::listInventoryData;

std::vector<InventoryData> InventoryData::GetData() { return ReadTableFile<InventoryData>(kPath); }

std::optional<InventoryData> InventoryData::GetData(WeaponType type) {
    return LookupTableRow(listInventoryData, kPath,
                          [&](const InventoryData& row) { return row.TYPE_WEAPON == static_cast<int>(type); });
}

}  // namespace Brasswick
