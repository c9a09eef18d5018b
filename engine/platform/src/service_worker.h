#pragma once
// One background thread that runs posted tasks at their due time, as an outside SDK's own thread
// would. Tasks still waiting when the worker goes are dropped.
//
// Delays run on the wall clock, or, once FollowGameTime is called, on a game clock the main thread
// moves forward each frame: a headless game runs faster than real time, and its services must keep
// the pace of its own time, not the machine's.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ServiceWorker {
public:
    ServiceWorker();
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    void Post(double delaySeconds, std::function<void()> task);

    // From now on delays count game seconds; `now` is the game's current time. Tasks already
    // waiting keep what is left of their delay.
    void FollowGameTime(double now);
    // Main thread, once a frame: the game clock reads `now`. Returns once every task due by then
    // has run, so an answer lands in the same frame whatever the threads' timing.
    void AdvanceGameTime(double now);

private:
    struct Task {
        double due;  // seconds on the worker's clock
        unsigned long long order;
        std::function<void()> run;
    };
    void Run();
    double NowLocked() const;  // the worker's clock; mutex_ held
    bool AnyDueLocked() const;

    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::mutex mutex_;
    std::condition_variable wake_;     // to the worker: a task, a clock step, or stop
    std::condition_variable settled_;  // to the main thread: nothing due is left to run
    std::vector<Task> tasks_;
    unsigned long long nextOrder_ = 0;
    bool onGameTime_ = false;
    double gameNow_ = 0;
    bool running_ = false;  // a task is out of the list and running
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
