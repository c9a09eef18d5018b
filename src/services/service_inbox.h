#pragma once
// Where the outside services' callbacks wait for the main thread. Any thread posts; the main
// thread runs them in posting order, through the frame driver's queue. The inbox itself survives
// ManagerGame::Clear (a scene change must not lose an ad reward or an SDK answer): a drain
// cleared from the frame queue is made up by the next post or by the ad facade's own frame.
#include <cstddef>
#include <functional>

namespace Brasswick {

namespace ServiceInbox {
void Post(std::function<void()> work);  // any thread
void Drain();                           // main thread
size_t Pending();
void Discard();  // tests: forget what waits
}  // namespace ServiceInbox

}  // namespace Brasswick
