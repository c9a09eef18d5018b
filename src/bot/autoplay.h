#pragma once
// Installs the autoplay bot into an engine (the program's --autoplay) and tells whether it has
// asked the program to stop.
#include "bot/autoplay_system.h"

namespace Brasswick::Autoplay {

// One bot per engine; a second install replaces nothing and returns the first.
AutoplaySystem* Install(engine::Engine& engine, const AutoplaySettings& settings);
// The bot of the current engine, or null.
AutoplaySystem* Current();
bool QuitRequested();
int ExitCode();

}  // namespace Brasswick::Autoplay
