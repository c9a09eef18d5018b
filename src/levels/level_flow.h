#pragma once
// The two steps between the home screen and a level: starting the loaded level (what the home
// screen's start button does) and going back home after the results (what the results panel does
// after a claim). The bot calls them the same way until those screens exist.

namespace Brasswick::LevelFlow {

// Plays the start sound, raises EVENT_GAME_START, shows the joystick and centres it. False (and
// logged) when no level is loaded or the loaded level has already been started (by this call, or
// by the level loading for a map forced from the raid menu): starting twice would spawn its
// enemies twice.
bool StartLevel();

// Clears the bus, timers and queues, then reloads "Gameplay" for the next level.
void ReturnHome();

}  // namespace Brasswick::LevelFlow
