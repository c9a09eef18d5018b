/*
 * Answers weapon description lookups from the running game's cache, which a lookup fills from the
 * table file while it is empty; the read without arguments bypasses that cache.
 */
#include "data/inventory_data.h"

#include "data/table_file.h"
#include "engine/core/engine.h"

namespace Brasswick {

namespace {
// The running game's lookup cache of the table.
struct InventoryTable {
    std::vector<InventoryData> rows;
};
}  // namespace

std::vector<InventoryData>& InventoryData::listInventoryData() { return engine::EngineLocal<InventoryTable>().rows; }

std::vector<InventoryData> InventoryData::GetData() { return ReadTableFile<InventoryData>(kPath); }

// A missing or malformed table leaves the cache empty, so the next lookup tries the file again.
std::optional<InventoryData> InventoryData::GetData(WeaponType type) {
    return LookupTableRow(listInventoryData(), kPath,
                          [&](const InventoryData& row) { return row.TYPE_WEAPON == static_cast<int>(type); });
}

}  // namespace Brasswick
