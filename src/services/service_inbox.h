#pragma once
// Where the outside services' callbacks wait for the main thread. Any thread posts; the main
// thread runs them in posting order, through the frame driver's queue. The inbox itself survives
// ManagerGame::Clear (a scene change must not lose an ad reward or an SDK answer): a drain
// cleared from the frame queue is made up by the next post or by the ad facade's own frame.
//
// A service callback runs on a worker thread, which has no running game: take the inbox on the
// main thread when the request is made and let the callback carry it.
//
//     net->Initialize([inbox = ServiceInbox::Running()] { inbox->Post([] { ... }); });
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

namespace Brasswick {

class MainThreadQueue;

class ServiceInbox : public std::enable_shared_from_this<ServiceInbox> {
public:
    // Main thread: the running game's inbox, made on first use.
    static std::shared_ptr<ServiceInbox> Running();

    explicit ServiceInbox(std::shared_ptr<MainThreadQueue> mainThread);

    void Post(std::function<void()> work);  // any thread
    void Drain();                           // main thread
    size_t Pending() const;
    void Discard();  // forget what waits

private:
    std::shared_ptr<MainThreadQueue> mainThread_;
    mutable std::mutex lock_;
    std::deque<std::function<void()>> work_;
};

}  // namespace Brasswick
