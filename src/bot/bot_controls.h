#pragma once
// Finding and tapping interface controls the way the bot sees them: by a path of names from a
// root object, in the loaded scene or among the objects that outlive scene loads (the ad layer).
#include <string_view>

#include "engine/ui/tap.h"

namespace engine {
class GameObject;
}

namespace Brasswick::BotControls {

// The control at `path` ("AdsRoot/HouseAdScreen/Panel/Close"); one a screen lifted elsewhere under
// the same root (a tutorial raises the button it points at) is found by its own name. Null when none.
engine::GameObject* FindControl(std::string_view path);
// The control exists and is shown.
bool Shown(std::string_view path);
// Taps it as a finger would; when something lies over it, logs what (once per control and cover).
engine::TapResult Tap(std::string_view path);

}  // namespace Brasswick::BotControls
