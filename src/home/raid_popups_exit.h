#pragma once
// How the raid popups leave: the game-wide clear (bus, timers, queues, TIME_SCALE), then the
// active scene loads again (at the end of the frame when one is running).
namespace Brasswick::RaidPopupsExit {

void ClearAndReload();

}  // namespace Brasswick::RaidPopupsExit
