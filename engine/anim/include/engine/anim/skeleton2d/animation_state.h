#pragma once
// Plays animations of one skeleton on numbered tracks. Higher tracks apply over lower ones; a new
// animation on a busy track cross-fades from the old one for the mix duration. Each track may
// hold a queue of animations that follow the current one. Events and completions are collected
// while updating and reported after every track has advanced, carrying the entry they belong to.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton2d/skeleton.h"

namespace engine::skeleton2d {

class TrackEntry {
public:
    const Animation* animation = nullptr;
    int track = 0;
    bool loop = false;
    float trackTime = 0;   // seconds played, before wrapping
    float timeScale = 1;
    // Queued entries start once the entry before them has played this long.
    float delay = 0;
    float mixDuration = 0;
    float mixTime = 0;

    const std::string& animationName() const;
    bool isEmpty() const;
    // Time within the animation: wrapped for loops, held at the end otherwise.
    float animationTime() const;
    // Sets the track time without reporting the events before it.
    void SetTrackTime(float time);
    bool isComplete() const { return !loop && animation && trackTime >= animation->duration; }
    TrackEntry* mixingFrom() const { return mixingFrom_.get(); }
    TrackEntry* next() const { return next_.get(); }

private:
    friend class AnimationState;
    float lastTime_ = -1;  // track time at the last update; -1 before the first
    std::shared_ptr<TrackEntry> mixingFrom_;
    std::shared_ptr<TrackEntry> next_;
};

class AnimationState {
public:
    static constexpr int kMaxTracks = 32;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    // Null (with a log line) for a name the data lacks or a bad track.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    TrackEntry* SetAnimation(int track, const Animation* animation, bool loop);
    // Queues after the last entry of the track; `delay` <= 0 counts from that entry's end.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay);
    // An animation that keys nothing: the track fades back to what lies below it.
    TrackEntry* SetEmptyAnimation(int track, float mixDuration);
    TrackEntry* AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float deltaSeconds);
    // Poses the skeleton's bones (from the setup pose) and slots from every track.
    void Apply(Skeleton& skeleton);

    float timeScale = 1;

    using EventListener = std::function<void(TrackEntry&, const Event&)>;
    using CompleteListener = std::function<void(TrackEntry&)>;
    // Every listener added is called; the id removes it again.
    int AddEventListener(EventListener listener);
    int AddCompleteListener(CompleteListener listener);
    void RemoveListener(int id);
    int listenerCount() const;

private:
    struct Listener {
        int id = 0;
        EventListener onEvent;
        CompleteListener onComplete;
        bool removed = false;
    };
    struct Pending {
        std::shared_ptr<TrackEntry> entry;
        const EventKey* key = nullptr;  // null: a completion
    };
    std::shared_ptr<TrackEntry> NewEntry(int track, const Animation* animation, bool loop);
    bool ValidTrack(int track) const;
    void SetCurrent(int track, std::shared_ptr<TrackEntry> entry);
    void Advance(const std::shared_ptr<TrackEntry>& entry, float dt, bool reportEvents);
    void Collect(const std::shared_ptr<TrackEntry>& entry, float from, float to, bool reportEvents);
    void ApplyEntry(const TrackEntry& entry, float weight, bool attachments, Skeleton& skeleton);
    void Dispatch();
    int AddListener(Listener listener);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<Listener> listeners_, added_;
    std::vector<Pending> pending_, dispatching_;
    bool dispatchingNow_ = false;
    int nextListener_ = 1;
    // The pose below the track being applied.
    std::vector<Bone> basePose_;
    std::vector<glm::vec4> baseColors_;
};

}  // namespace engine::skeleton2d
