#pragma once
// One background thread that runs posted tasks at their due time, as an outside SDK's own thread
// would. Tasks still waiting when the worker goes are dropped.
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

private:
    struct Task {
        std::chrono::steady_clock::time_point due;
        unsigned long long order;
        std::function<void()> run;
    };
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Task> tasks_;
    unsigned long long nextOrder_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
