#include "core/manager_timer.h"

#include "core/manager_game.h"

namespace Brasswick {

void EasyTimer::Set(double t, TimerDone done, TimerStep step, double interval) {
    timer = time = t;
    actDone = std::move(done);
    actStepTime = std::move(step);
    timerStep = stepTime = interval;
    stock = 1;
    pause = false;
}

void EasyTimer::Tick() {
    if (stepTime != -1 && timerStep <= 0) {
        if (actStepTime) actStepTime(timer, time);
        timerStep = stepTime == 0 ? 0 : timerStep + stepTime;
    }
    if (timer <= 0) {
        stock -= 1;
        if (stock <= 0) {
            timer = -1;
            pause = true;
        } else {
            timer += time;  // the next period carries the overshoot
        }
        // A copy: the callback may restart this timer with a new action.
        TimerDone done = actDone;
        if (done) done();
    }
}

ManagerTimer::ManagerTimer(bool standAlone, engine::Object* owner)
    : standAlone_(standAlone), hasOwner_(owner != nullptr), owner_(owner) {}

ManagerTimer::~ManagerTimer() { ManagerGame::RemoveTimer(this); }

void ManagerTimer::Set(std::string_view key, double time, TimerDone actDone, TimerStep actStepTime, double stepTime) {
    Get(key).Set(time, std::move(actDone), std::move(actStepTime), stepTime);
}

EasyTimer& ManagerTimer::Get(std::string_view key) {
    ManagerGame::AddTimer(this);
    for (auto it = timers_.rbegin(); it != timers_.rend(); ++it)
        if ((*it)->key == key) return **it;
    timers_.push_back(std::make_unique<EasyTimer>(std::string(key)));
    return *timers_.back();
}

const EasyTimer* ManagerTimer::Find(std::string_view key) const {
    for (auto it = timers_.rbegin(); it != timers_.rend(); ++it)
        if ((*it)->key == key) return it->get();
    return nullptr;
}

void ManagerTimer::Step(double dt) {
    // From the last to the first, so removals do not disturb the walk; timers set by a callback
    // are appended and first advanced next frame. A finished timer is removed one frame after it
    // finished, so a caller can still read it in the frame its action ran.
    for (size_t i = timers_.size(); i-- > 0;) {
        if (i >= timers_.size()) continue;
        EasyTimer* t = timers_[i].get();
        t->timer -= dt;
        t->timerStep -= dt;
        if (t->pause && t->timer <= 0 && t->stock < 1) {
            timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!t->pause) t->Tick();
        if (!OwnerAlive()) return;  // the callback destroyed our owner
    }
}

}  // namespace Brasswick
