#pragma once
// A keyframed clip for rigs of rigid parts: per part, position, rotation and scale tracks.
//
// Document "Anim/<rig>/<clip>" (content/Anim/<rig>/<clip>.json):
//   {"length": 1.0, "loop": true, "interpolation": "smooth" | "linear",
//    "tracks": {"ArmL": {"rotation": [[t, x, y, z], ...],        Euler degrees (Z, X, Y order)
//                        "position": [[t, x, y, z], ...], "scale": [[t, x, y, z], ...],
//                        "interpolation": "linear"}},            per-track override
//    "events": [{"time": 0.25, "name": "Footstep", "value": "L"}]}
// A rotation key of five numbers [t, x, y, z, w] is a quaternion. "smooth" eases in and out between
// two keys (no overshoot); "linear" is constant speed. Before the first key the first value holds,
// after the last key the last one.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.h"

namespace engine {

enum class AnimInterpolation { Linear, Smooth };

template <class V>
struct AnimKey {
    float time = 0.0f;
    V value{};
};

struct AnimTrack {
    std::string part;
    AnimInterpolation interpolation = AnimInterpolation::Smooth;
    std::vector<AnimKey<glm::vec3>> position;
    std::vector<AnimKey<glm::quat>> rotation;
    std::vector<AnimKey<glm::vec3>> scale;
};

struct AnimEvent {
    float time = 0.0f;
    std::string name;
    std::string value;
};

struct AnimClip {
    std::string name;
    float length = 1.0f;
    bool loop = true;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // sorted by time
};

// One part's local pose.
struct PartPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// Parses a clip document; problems are appended to `errors` and the bad keys skipped.
AnimClip ParseAnimClip(const Json& document, std::string name, std::vector<std::string>& errors);
// Loaded once per document and shared; null (with a log line) when missing or not a clip.
std::shared_ptr<const AnimClip> LoadAnimClip(std::string_view path);

// Writes the channels the track has keys for at `time` (seconds, already wrapped or clamped) into
// `pose`; other channels are left as they are.
void SampleTrack(const AnimTrack& track, float time, PartPose& pose);

// Blends `to` over `from` by weight w (0 keeps `from`).
PartPose BlendPose(const PartPose& from, const PartPose& to, float w);

}  // namespace engine
