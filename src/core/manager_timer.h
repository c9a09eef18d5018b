#pragma once
// Named countdowns in game time. An object that needs timers owns one ManagerTimer; it joins the
// frame driver's list on first use and leaves it when destroyed or when its owner is destroyed.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"

namespace Brasswick {

using TimerDone = std::function<void()>;
using TimerStep = std::function<void(double remaining, double total)>;

class EasyTimer {
public:
    explicit EasyTimer(std::string key) : key(std::move(key)) {}

    void Set(double time, TimerDone actDone, TimerStep actStepTime, double stepTime);
    bool IsRunning() const { return !pause; }
    double TotalTime() const { return time; }

    std::string key;
    double timer = -1;
    double time = -1;
    int stock = 0;
    bool pause = true;
    double timerStep = -1;
    double stepTime = -1;
    TimerStep actStepTime;
    TimerDone actDone;

private:
    friend class ManagerTimer;
    // The running part of a frame's step.
    void Tick();
};

class ManagerTimer {
public:
    // `owner`: when it is destroyed, no timer of this manager calls back again.
    explicit ManagerTimer(bool standAlone = false, engine::Object* owner = nullptr);
    ~ManagerTimer();
    ManagerTimer(const ManagerTimer&) = delete;
    ManagerTimer& operator=(const ManagerTimer&) = delete;

    // Starts (or restarts) `key`: actDone after `time` seconds; with stepTime != -1 also
    // actStepTime(remaining, total) every stepTime seconds (every frame for 0).
    void Set(std::string_view key, double time, TimerDone actDone = nullptr, TimerStep actStepTime = nullptr,
             double stepTime = -1);
    // Joins the driver's list, then the last timer named `key`, created stopped when there is none.
    EasyTimer& Get(std::string_view key);
    // The timer named `key` if it exists (does not join the list).
    const EasyTimer* Find(std::string_view key) const;

    // Called by the frame driver only.
    void Step(double dt);
    bool OwnerAlive() const { return !hasOwner_ || owner_.Get() != nullptr; }

    bool standAlone() const { return standAlone_; }
    size_t count() const { return timers_.size(); }

private:
    std::vector<std::unique_ptr<EasyTimer>> timers_;
    bool standAlone_;
    bool hasOwner_;
    engine::Handle<engine::Object> owner_;
};

}  // namespace Brasswick
