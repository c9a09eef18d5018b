#pragma once
// From which player level each home button is offered.
namespace Brasswick::HomeUnlocks {

constexpr bool WarButton(int userLevel) { return userLevel > 3; }
// The locked look of the war button.
constexpr bool WarLocked(int userLevel) { return userLevel < 4; }
constexpr bool StoreAndEquipment(int userLevel) { return userLevel > 2; }
constexpr bool QuestAndBattlePass(int userLevel) { return userLevel > 4; }

}  // namespace Brasswick::HomeUnlocks
