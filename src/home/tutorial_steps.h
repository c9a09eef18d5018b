#pragma once
// The fixed order of the first-time tutorial. GameData::currentTut holds the saved step that is
// due; the screens that own each feature move it on. Within a saved step several on-screen steps
// follow one another.
#include <span>
#include <string_view>

#include "data/tut_type.h"

namespace Brasswick::TutorialSteps {

// The saved steps in the order a new player meets them, ending with NONE.
std::span<const TutType> SavedOrder();
// The saved step that follows `step` in that order (NONE after the last, and for an on-screen
// step that is never saved).
TutType NextSaved(TutType step);
// The steps the tutorial manager can show: 0 to 9 and 11 to 21.
bool IsShowable(TutType step);
std::span<const TutType> Showable();
// What a step points at, as a player would name it (for logs and documents).
std::string_view PointsAt(TutType step);
// The step's name as the code spells it ("GAME_START"); "" for values that are not steps.
std::string_view Name(TutType step);

}  // namespace Brasswick::TutorialSteps
