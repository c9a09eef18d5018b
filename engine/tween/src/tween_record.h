#pragma once
// One pooled tween or sequence. Slots never move, so a reference stays good while callbacks make
// new tweens; a killed slot is cleared only after the update that killed it. The fields read every
// frame come first, so a running tween touches few cache lines.
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <variant>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"
#include "engine/tween/transform_tweens.h"

namespace engine::tween_detail {

inline constexpr uint32_t kNoParent = UINT32_MAX;

// What a value tween writes to.
enum class Channel : uint8_t {
    Generic,
    Position, LocalPosition,
    PositionX, PositionY, PositionZ, LocalPositionX, LocalPositionY, LocalPositionZ,
    LocalScale,
    Rotation, LocalRotation,
    RotationBy, LocalRotationBy,
    Path,
    Jump,
};

template <class T>
struct Access {
    std::function<T()> get;
    std::function<void(T)> set;
};
using GenericAccess =
    std::variant<std::monostate, Access<float>, Access<glm::vec2>, Access<glm::vec3>, Access<glm::vec4>, Access<glm::quat>>;

struct SequenceEntry {
    TweenId child;                   // {} for a callback
    float at = 0.0f;
    std::function<void()> callback;  // when there is no child
};

struct TweenRecord {
    uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    bool isSequence = false;
    uint32_t parent = kNoParent;
    ObjectId target;  // death stops the tween; KillTweensOf looks for it
    ObjectId owner;   // the game object whose transform a transform tween writes

    // Settings.
    float delay = 0.0f;
    float duration = 0.0f;  // one loop; a sequence's length
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    UpdateType updateType = UpdateType::Scaled;
    bool relative = false;
    bool autoKill = true;

    // Play state.
    bool paused = false;
    bool started = false;    // start values captured and OnStart run
    bool completed = false;
    float elapsed = 0.0f;    // delay included

    // Value tweens: what every frame reads first, the rest after the callbacks.
    Channel channel = Channel::Generic;
    glm::vec4 from{0.0f}, to{0.0f};
    glm::quat fromRotation{1, 0, 0, 0}, toRotation{1, 0, 0, 0};

    std::function<void()> onUpdate, onStart, onComplete, onKill;

    GenericAccess access;
    PathType pathType = PathType::Linear;
    bool pathLocal = false;
    float lookAhead = 0.0f;
    std::vector<glm::vec3> path;        // as given; the start is put in front when the tween starts
    std::vector<float> pathDistance;    // cumulative length at each point
    float jumpPower = 0.0f;
    int jumps = 1;

    // Sequences.
    std::vector<SequenceEntry> entries;
    float lastPlacedAt = 0.0f;
    float cursor = -1.0f;  // last timeline position applied; below 0 before the start
    int loop = 0;          // loop the timeline was last shown in
};

}  // namespace engine::tween_detail
