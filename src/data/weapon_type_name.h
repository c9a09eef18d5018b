#pragma once
// The enumeration name of a weapon ("AK47"): what a card shows, and what its resources are named.
#include <string_view>

#include "data/weapon_type.h"

namespace Brasswick {

// "" for a value outside the enumeration (a damaged record).
std::string_view WeaponTypeName(WeaponType type);

}  // namespace Brasswick
