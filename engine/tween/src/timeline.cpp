#include "timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "apply.h"

namespace engine::tween_detail {
namespace {

// Frame times summed in float drift by a few ulps; an end this close counts as reached.
constexpr float kEndSlack = 1e-5f;

struct LoopPoint {
    int loop = 0;
    float fraction = 0.0f;  // within the loop, after yoyo reversal, before easing
    bool done = false;
};

// Inlined: returned by value, the packed struct cost a store-forwarding stall per tween.
[[gnu::always_inline]] inline LoopPoint Locate(const TweenRecord& r, float active) {
    LoopPoint p;
    if (r.duration <= 0.0f) {
        p.fraction = 1.0f;
        p.done = r.loops >= 0;
        return p;
    }
    const float total = r.loops < 0 ? std::numeric_limits<float>::infinity() : r.duration * static_cast<float>(r.loops);
    float position;
    if (active >= total - kEndSlack) {
        p.loop = r.loops - 1;
        position = r.duration;
        p.done = true;
    } else if (active < r.duration) {
        position = active;  // the first play, by far the usual case
    } else {
        p.loop = static_cast<int>(std::floor(active / r.duration));
        position = std::max(0.0f, active - static_cast<float>(p.loop) * r.duration);
    }
    p.fraction = std::min(1.0f, position / r.duration);
    if (r.loopType == LoopType::Yoyo && (p.loop & 1)) p.fraction = 1.0f - p.fraction;
    return p;
}

bool Alive(TweenSystem::State& s, uint32_t index, uint32_t generation) {
    const TweenRecord& r = s.at(index);
    return r.inUse && !r.killed && r.generation == generation;
}

// Runs one of the record's callbacks unless its target died (then the tween ends quietly). The
// callback is moved out while it runs, so it may replace itself, kill its tween or make new ones.
bool Call(TweenSystem::State& s, uint32_t index, uint32_t generation, std::function<void()> TweenRecord::*slot) {
    TweenRecord& r = s.at(index);
    if (!Alive(s, index, generation)) return false;
    if (!(r.*slot)) return true;
    if (!TargetAlive(r)) {
        Retire(s, index);
        return false;
    }
    std::function<void()> callback = std::move(r.*slot);
    r.*slot = nullptr;
    callback();
    if (!Alive(s, index, generation)) return false;
    if (!(r.*slot)) r.*slot = std::move(callback);
    return true;
}

// Moves the sequence's children from its cursor to timeline position `to`: forwards in the order
// they were added, backwards in reverse, so that later tweens of one property win.
bool Seek(TweenSystem::State& s, uint32_t index, uint32_t generation, float to, bool fire) {
    TweenRecord& seq = s.at(index);
    const float from = seq.cursor;
    const bool forward = to >= from;
    const size_t n = seq.entries.size();
    for (size_t step = 0; step < n; ++step) {
        if (!Alive(s, index, generation)) return false;
        const SequenceEntry& e = seq.entries[forward ? step : n - 1 - step];
        if (e.child.generation == 0) {
            if (fire && forward && from < e.at && e.at <= to && e.callback) {
                if (!TargetAlive(seq)) {
                    Retire(s, index);
                    return false;
                }
                e.callback();
            }
            continue;
        }
        TweenRecord* child = Find(s, e.child);
        if (!child || !TargetAlive(*child)) continue;
        const float local = std::clamp(to - e.at, 0.0f, FullDuration(*child));
        if (to < e.at && !child->started) continue;  // not reached yet: its start is read later
        if (child->started && child->elapsed == local) continue;
        GotoTime(s, e.child.index, local, fire && forward);
    }
    if (!Alive(s, index, generation)) return false;
    seq.cursor = to;
    return true;
}

bool ShowSequence(TweenSystem::State& s, uint32_t index, uint32_t generation, const LoopPoint& now, bool fire) {
    TweenRecord& seq = s.at(index);
    if (now.loop > seq.loop) {
        // Finish the loop we were in, then start the next from where it begins.
        const bool wasBackwards = seq.loopType == LoopType::Yoyo && (seq.loop & 1);
        if (!Seek(s, index, generation, wasBackwards ? 0.0f : seq.duration, fire)) return false;
        if (seq.loopType == LoopType::Restart) {
            if (!Seek(s, index, generation, 0.0f, false)) return false;
            seq.cursor = -1.0f;  // so callbacks at 0 run again
        }
    }
    seq.loop = now.loop;
    return Seek(s, index, generation, EaseValue(seq.ease, now.fraction) * seq.duration, fire);
}

void ShowStart(TweenSystem::State& s, uint32_t index, uint32_t generation) {
    TweenRecord& r = s.at(index);
    r.loop = 0;
    if (r.isSequence) {
        if (Seek(s, index, generation, 0.0f, false)) s.at(index).cursor = -1.0f;
    } else {
        ApplyValue(r, 0.0f);
    }
}

void RefreshSequenceLength(TweenSystem::State& s, TweenRecord& seq) {
    for (const SequenceEntry& e : seq.entries)
        if (const TweenRecord* child = e.child.generation ? Find(s, e.child) : nullptr)
            seq.duration = std::max(seq.duration, e.at + FullDuration(*child));
}

}  // namespace

bool TargetAlive(const TweenRecord& r) { return !r.target || ObjectRegistry::Resolve(r.target) != nullptr; }

float FullDuration(const TweenRecord& r) {
    return r.delay + r.duration * static_cast<float>(r.loops < 0 ? 1 : r.loops);
}

bool GotoTime(TweenSystem::State& s, uint32_t index, float time, bool fire) {
    TweenRecord& r = s.at(index);
    const uint32_t generation = r.generation;
    time = std::max(time, 0.0f);
    const float previous = r.elapsed;
    r.elapsed = time;
    if (time < r.delay) {
        if (r.started && previous >= r.delay) ShowStart(s, index, generation);
        r.completed = false;
        return Alive(s, index, generation);
    }
    if (!r.started) {
        r.started = true;
        if (r.isSequence) RefreshSequenceLength(s, r);
        else CaptureStart(r);
        if (fire && !Call(s, index, generation, &TweenRecord::onStart)) return false;
    }
    const LoopPoint now = Locate(r, time - r.delay);
    if (r.isSequence) {
        if (!ShowSequence(s, index, generation, now, fire)) return false;
    } else {
        r.loop = now.loop;
        ApplyValue(r, EaseValue(r.ease, now.fraction));
    }
    if (fire && !Call(s, index, generation, &TweenRecord::onUpdate)) return false;
    if (!now.done) {
        r.completed = false;
    } else if (!r.completed) {
        r.completed = true;
        if (fire && !Call(s, index, generation, &TweenRecord::onComplete)) return false;
    }
    return true;
}

void KillRecord(TweenSystem::State& s, uint32_t index, bool runOnKill) {
    TweenRecord& r = s.at(index);
    if (!r.inUse || r.killed) return;
    const bool quiet = !runOnKill || !r.onKill || !TargetAlive(r);
    Retire(s, index);
    // The slot is only cleared after the update, so the callback can run from it.
    if (!quiet) r.onKill();
}

void CompleteNow(TweenSystem::State& s, uint32_t index) {
    TweenRecord& r = s.at(index);
    const uint32_t generation = r.generation;
    if (!r.completed) {
        if (r.loops < 0) {
            // Forever-looping: end with the loop it is in.
            r.loops = std::max(1, Locate(r, std::max(0.0f, r.elapsed - r.delay)).loop + 1);
        }
        if (!GotoTime(s, index, FullDuration(r), true)) return;
    }
    if (Alive(s, index, generation) && r.autoKill) KillRecord(s, index, true);
}

}  // namespace engine::tween_detail
