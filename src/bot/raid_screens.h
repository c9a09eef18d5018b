#pragma once
// The raid screens as the bot taps them: the skill choice during a raid, the victory popup and the
// raid chest after a raid chosen from the menu, and the way into the menu (war button, raid,
// raid card, difficulty). Each step taps at most one control and says what it did.
#include <string>

namespace Brasswick::RaidScreens {

// The skill choice is open.
bool SkillChoiceShown();
// Takes one of the free skill cards (the first that takes the tap). True when one took it.
bool PickFreeSkill();

enum class ClaimStep {
    Nothing,     // neither the victory popup nor the chest shows
    Tapped,      // a control on the way was tapped (victory continue, a free card)
    Continued,   // the chest's continue was tapped: it pays and reloads the scene
};
// One step through the victory popup and the chest: continue on the victory, turn the free card,
// then continue on the chest.
ClaimStep ClaimChest();

// One step into the raid menu towards raid `mapId`: the deepest control on the way that shows is
// tapped (the hardest open difficulty, the raid's card, the raid choice, the war button). False
// when nothing on the way could be tapped.
bool OpenRaid(int mapId);

}  // namespace Brasswick::RaidScreens
