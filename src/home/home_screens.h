#pragma once
// Which of the screens opened from the home screen this build has. A button whose screen is not
// here yet is hidden (with its markers and tutorial pointers) instead of doing nothing when tapped.
namespace Brasswick::HomeScreens {

inline constexpr bool kChestStore = false;
inline constexpr bool kSkinShop = false;
inline constexpr bool kEquipment = false;
inline constexpr bool kGameModes = false;  // the war button
inline constexpr bool kDailyQuests = false;
inline constexpr bool kBattlePass = false;
inline constexpr bool kSettings = false;

}  // namespace Brasswick::HomeScreens
