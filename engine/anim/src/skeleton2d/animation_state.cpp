/*
 * Plays animations on numbered tracks, fades between them and reports their events and
 * completions. A track owns one current entry, which holds the queue behind it through next_ and
 * the entry it fades out through mixingFrom_. Update moves the clocks, lets Collect note in
 * pending_ what was passed, promotes queued entries through SetCurrent and calls Dispatch last, so
 * listeners run once the tracks have settled. Entry pointers handed to callers are not owning, so
 * they are good only while the state still holds the entry.
 */
#include "engine/anim/skeleton2d/animation_state.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine::skeleton2d {
namespace {
// One shared instance, because isEmpty recognises it by address; a copy would pass for an ordinary
// animation.
const Animation& EmptyAnimation() {
    static const Animation empty;  // no name, no keys, no length
    return empty;
}
const std::string& NoName() {
    static const std::string none;
    return none;
}
}  // namespace

const std::string& TrackEntry::animationName() const { return animation ? animation->name : NoName(); }
bool TrackEntry::isEmpty() const { return !animation || animation == &EmptyAnimation(); }

// Maps the running trackTime into the animation: with duration 2 and trackTime 5, a looping entry
// reads 1 and a one-shot holds at 2.
float TrackEntry::animationTime() const {
    if (!animation || animation->duration <= 0) return 0;
    if (loop) return std::fmod(trackTime, animation->duration);
    return std::min(trackTime, animation->duration);
}

void TrackEntry::SetTrackTime(float time) {
    trackTime = std::max(0.0f, time);
    // Moving lastTime_ along keeps skipped events from being reported. Minus one stands for
    // nothing played yet, so a rewind to 0 lets keys at time 0 fire again.
    lastTime_ = trackTime > 0 ? trackTime : -1.0f;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    pending_.reserve(16);
    dispatching_.reserve(16);
}

AnimationState::~AnimationState() = default;

bool AnimationState::ValidTrack(int track) const {
    if (track >= 0 && track < kMaxTracks) return true;
    Log::Error("skeleton " + data_->path + ": no track " + std::to_string(track) + " (0 to " +
               std::to_string(kMaxTracks - 1) + ")");
    return false;
}

std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, const Animation* animation, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->animation = animation;
    e->track = track;
    e->loop = loop;
    return e;
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) {
        Log::Error("skeleton " + data_->path + ": no animation \"" + std::string(name) + "\"");
        return nullptr;
    }
    return SetAnimation(track, animation, loop);
}

TrackEntry* AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
    if (!animation || !ValidTrack(track)) return nullptr;
    auto entry = NewEntry(track, animation, loop);
    SetCurrent(track, entry);
    return entry.get();
}

void AnimationState::SetCurrent(int track, std::shared_ptr<TrackEntry> entry) {
    if (static_cast<int>(tracks_.size()) <= track) tracks_.resize(static_cast<size_t>(track) + 1);
    std::shared_ptr<TrackEntry> previous = std::move(tracks_[static_cast<size_t>(track)]);
    if (previous) {
        previous->next_.reset();  // its queue goes with it
        // Zero means no fade was chosen yet, so the data's duration for this pair is looked up. An
        // empty entry keeps its zero and cuts at once.
        if (entry->mixDuration <= 0 && !entry->isEmpty())
            entry->mixDuration = data_->MixDuration(previous->animationName(), entry->animationName());
        // Only an entry that has shown something fades out; one set this same frame just goes.
        if (entry->mixDuration > 0 && previous->lastTime_ >= 0) {
            // Fades are one level deep: if B is still fading from A when C arrives, A is dropped
            // and C fades from B alone.
            previous->mixingFrom_.reset();
            entry->mixingFrom_ = std::move(previous);
        } else if (entry->mixDuration > 0 && previous->mixingFrom_) {
            // The previous entry never played, so its fade source is handed on: with A playing,
            // setting B and then C before the next Update fades from A to C.
            entry->mixingFrom_ = std::move(previous->mixingFrom_);
        }
    }
    tracks_[static_cast<size_t>(track)] = std::move(entry);
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) {
        Log::Error("skeleton " + data_->path + ": no animation \"" + std::string(name) + "\"");
        return nullptr;
    }
    if (!ValidTrack(track)) return nullptr;
    TrackEntry* last = GetCurrent(track);
    if (!last) return SetAnimation(track, animation, loop);
    while (last->next_) last = last->next_.get();
    auto entry = NewEntry(track, animation, loop);
    entry->mixDuration = data_->MixDuration(last->animationName(), animation->name);
    const float lastDuration = last->animation ? last->animation->duration : 0.0f;
    // A positive delay counts from the start of the entry ahead, zero or less from its end. With a
    // duration of 2, a delay of 0.5 starts at 0.5, 0 starts at 2 and -0.3 starts at 1.7.
    entry->delay = delay > 0 ? delay : std::max(0.0f, lastDuration + delay);
    last->next_ = entry;
    return entry.get();
}

TrackEntry* AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    if (!ValidTrack(track)) return nullptr;
    auto entry = NewEntry(track, &EmptyAnimation(), false);
    entry->mixDuration = std::max(0.0f, mixDuration);
    SetCurrent(track, entry);
    if (entry->mixDuration <= 0) entry->mixingFrom_.reset();
    return entry.get();
}

TrackEntry* AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    if (!ValidTrack(track)) return nullptr;
    TrackEntry* last = GetCurrent(track);
    if (!last) return SetEmptyAnimation(track, mixDuration);
    while (last->next_) last = last->next_.get();
    auto entry = NewEntry(track, &EmptyAnimation(), false);
    entry->mixDuration = std::max(0.0f, mixDuration);
    const float lastDuration = last->animation ? last->animation->duration : 0.0f;
    entry->delay = delay > 0 ? delay : std::max(0.0f, lastDuration + delay);
    last->next_ = entry;
    return entry.get();
}

void AnimationState::ClearTrack(int track) {
    // The queue and any running fade go with the entry, and nothing fades out; SetEmptyAnimation
    // is the gradual way.
    if (track >= 0 && track < static_cast<int>(tracks_.size())) tracks_[static_cast<size_t>(track)].reset();
}

void AnimationState::ClearTracks() {
    for (auto& t : tracks_) t.reset();
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<size_t>(track)].get();
}

// Notes what was passed without calling anyone. The window excludes its start and includes its
// end, so a key on a frame boundary is reported once. A null key marks a completion; reportEvents
// holds back keys but not completions.
void AnimationState::Collect(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool reportEvents) {
    const Animation* a = entry->animation;
    if (!a) return;
    const float duration = a->duration;
    auto fire = [&](float lo, float hi) {  // events with lo < time <= hi
        if (!reportEvents) return;
        for (const EventKey& k : a->events)
            if (k.time > lo && k.time <= hi) pending_.push_back({entry, &k});
    };
    if (duration <= 0) {
        // Without a length there is one moment to report, so keys at 0 and the completion go out
        // on the first step alone.
        if (from < 0) {
            fire(-1.0f, 0.0f);
            pending_.push_back({entry, nullptr});
        }
        return;
    }
    if (!entry->loop) {
        // A one-shot held at its end has nothing left to report; without this it would complete
        // again every frame.
        if (from >= duration) return;
        fire(from, std::min(to, duration));
        if (to >= duration) pending_.push_back({entry, nullptr});
        return;
    }
    const float start = std::max(from, 0.0f);
    const int firstCycle = static_cast<int>(std::floor(start / duration));
    const int lastCycle = static_cast<int>(std::floor(to / duration));
    // A long frame (or a big jump) reports the events of a few loops at most.
    const int cycles = std::min(lastCycle - firstCycle, 4);
    // Each pass covers one cycle in local time. With duration 1, going from 0.8 to 2.3 covers 0.8
    // to 1, then -1 to 1, then -1 to 0.3, with a completion after the first two. The -1 lets keys
    // at 0 fire at each loop start.
    for (int c = 0; c <= cycles; ++c) {
        const float base = static_cast<float>(firstCycle + c) * duration;
        const float lo = c == 0 ? from - base : -1.0f;
        const float hi = std::min(to - base, duration);
        fire(lo, hi);
        if (to - base >= duration && from < base + duration) pending_.push_back({entry, nullptr});
    }
}

void AnimationState::Advance(const std::shared_ptr<TrackEntry>& entry, float dt, bool reportEvents) {
    const float from = entry->lastTime_;
    entry->trackTime += dt * entry->timeScale;
    Collect(entry, from, entry->trackTime, reportEvents);
    entry->lastTime_ = entry->trackTime;
}

void AnimationState::Update(float deltaSeconds) {
    const float dt = deltaSeconds * timeScale;
    for (size_t t = 0; t < tracks_.size(); ++t) {
        std::shared_ptr<TrackEntry> entry = tracks_[t];
        if (!entry) continue;
        if (auto& from = entry->mixingFrom_) {
            // The outgoing entry keeps moving while it fades, but its event keys stay silent.
            Advance(from, dt, false);
            entry->mixTime += dt * entry->timeScale;
            if (entry->mixTime >= entry->mixDuration) from.reset();
        }
        Advance(entry, dt, true);
        // Queued entries take over once theirs has played long enough.
        while (entry->next_ && entry->trackTime >= entry->next_->delay) {
            std::shared_ptr<TrackEntry> next = entry->next_;
            // Time past the delay is handed on, so queues don't drift with the frame rate:
            // reaching 1.05 against a delay of 1 starts the next entry 0.05 in. The loop lets a
            // long frame run through several short entries.
            const float overshoot = entry->trackTime - next->delay;
            SetCurrent(static_cast<int>(t), next);
            if (overshoot > 0) Advance(next, overshoot, true);
            entry = next;
        }
    }
    Dispatch();
}

void AnimationState::Dispatch() {
    // A call from inside a listener returns here, and what it collected waits in pending_ for a
    // later Dispatch.
    if (dispatchingNow_ || pending_.empty()) return;
    dispatchingNow_ = true;
    // Listeners may set animations, add or remove listeners while these are reported: removal
    // only marks, additions wait in added_, so the listener being called stays where it is.
    dispatching_.swap(pending_);
    for (size_t i = 0; i < dispatching_.size(); ++i) {
        const Pending& p = dispatching_[i];
        for (Listener& l : listeners_) {
            // A listener removed earlier in this round hears nothing more.
            if (l.removed) continue;
            if (p.key) {
                if (!l.onEvent) continue;
                Event e;
                e.data = &data_->events[static_cast<size_t>(p.key->event)];
                e.time = p.key->time;
                e.intValue = p.key->intValue;
                e.floatValue = p.key->floatValue;
                e.stringValue = &p.key->stringValue;
                l.onEvent(*p.entry, e);
            } else if (l.onComplete) {
                l.onComplete(*p.entry);
            }
        }
    }
    dispatching_.clear();
    dispatchingNow_ = false;
    std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
    // Listeners added during the round join only now, so they first hear the next batch.
    for (Listener& l : added_) listeners_.push_back(std::move(l));
    added_.clear();
}

int AnimationState::AddListener(Listener listener) {
    listener.id = nextListener_++;
    const int id = listener.id;
    (dispatchingNow_ ? added_ : listeners_).push_back(std::move(listener));
    return id;
}

int AnimationState::AddEventListener(EventListener listener) {
    Listener l;
    l.onEvent = std::move(listener);
    return AddListener(std::move(l));
}

int AnimationState::AddCompleteListener(CompleteListener listener) {
    Listener l;
    l.onComplete = std::move(listener);
    return AddListener(std::move(l));
}

void AnimationState::RemoveListener(int id) {
    // A listener may be added and removed again within one round, so the waiting list is searched
    // too.
    std::erase_if(added_, [id](const Listener& l) { return l.id == id; });
    for (Listener& l : listeners_)
        if (l.id == id) l.removed = true;
    if (!dispatchingNow_) std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
}

int AnimationState::listenerCount() const {
    int n = static_cast<int>(added_.size());
    for (const Listener& l : listeners_) n += l.removed ? 0 : 1;
    return n;
}

}  // namespace engine::skeleton2d
