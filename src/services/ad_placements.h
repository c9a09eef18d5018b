#pragma once
// The `where` of every ad call: the SDK placement and the analytics "placement".
namespace Brasswick::AdPlacement {

// Rewarded videos.
inline constexpr const char* watchadsendlevel = "watchadsendlevel";
inline constexpr const char* upgradefreebooster = "upgradefreebooster";
inline constexpr const char* receivefreegem = "receivefreegem";
inline constexpr const char* earncoininshop = "earncoininshop";
inline constexpr const char* watchadsgetskin = "watchadsgetskin";
inline constexpr const char* claimdailychest = "claimdailychest";
inline constexpr const char* rerollquest = "rerollquest";
inline constexpr const char* adstoskipbplevel = "adstoskipbplevel";
inline constexpr const char* rerollskilllist = "rerollskilllist";
inline constexpr const char* choosestrongweapon = "choosestrongweapon";
inline constexpr const char* raidrewardextra = "raidrewardextra";

// Interstitials.
inline constexpr const char* endlevelnoads = "endlevelnoads";
inline constexpr const char* endlevelnoadsinsetting = "endlevelnoadsinsetting";
inline constexpr const char* turnoffstore = "turnoffstore";
inline constexpr const char* turnoffshop = "turnoffshop";
inline constexpr const char* chooseraidlevel = "chooseraidlevel";
inline constexpr const char* turnoffraid = "turnoffraid";

inline constexpr const char* unknown = "unknown";

// What a watch-ad button shows when the video gives nothing.
inline constexpr const char* kNoAdsMessage = "NO ADS AVAILABLE, PLEASE TRY AGAIN";

}  // namespace Brasswick::AdPlacement
