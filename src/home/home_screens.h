#pragma once
// Which of the screens opened from the home screen this build has. A button whose screen is not
// here yet is hidden (with its markers and tutorial pointers) instead of doing nothing when tapped.
namespace Brasswick::HomeScreens {

inline constexpr bool kChestStore = false;
inline constexpr bool kSkinShop = false;
inline constexpr bool kEquipment = false;
inline constexpr bool kGameModes = true;  // the war button
// The battle-royale choice of the game-mode popup (and the WAR tutorial steps that lead to it).
inline constexpr bool kBattleRoyale = false;
inline constexpr bool kDailyQuests = false;
inline constexpr bool kBattlePass = false;
inline constexpr bool kSettings = false;

}  // namespace Brasswick::HomeScreens
