#pragma once
// Kinds of chest the shop, quests, achievements and battle pass open.
namespace Brasswick {

enum class ChestType : int {
    BLUE = 1,
    PURPLE = 2,
    GOLD = 3,
};

}  // namespace Brasswick
