/*
 * Turns an animation document into a clip and samples it at a given time. ParseAnimClip reads the
 * clip's settings, then one track per part and the events. A bad key or event is reported in
 * `errors` and skipped, while the rest of the clip is kept. Keys and events are left sorted by
 * time, which sampling relies on for its binary search. SampleTrack later overwrites the keyed
 * channels of a pose, and BlendPose mixes two finished poses for fades and layers.
 */
#include "engine/anim/anim_clip.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/json/json.h"

namespace engine {
namespace {

// An absent entry silently takes `fallback`; a wrong one takes it too but is reported. The same
// function therefore serves the clip, whose fallback is Smooth, and each track, whose fallback is
// the clip's own mode.
AnimInterpolation ReadInterpolation(const Json& j, AnimInterpolation fallback, std::vector<std::string>& errors,
                                    const std::string& where) {
    auto it = j.find("interpolation");
    if (it == j.end()) return fallback;
    if (it->is_string() && *it == "linear") return AnimInterpolation::Linear;
    if (it->is_string() && *it == "smooth") return AnimInterpolation::Smooth;
    errors.push_back(where + ".interpolation: expected \"linear\" or \"smooth\"");
    return fallback;
}

// Also true for an empty array, so the converters have to check the key's size themselves.
bool NumbersOnly(const Json& key) {
    return std::all_of(key.begin(), key.end(), [](const Json& v) { return v.is_number(); });
}

// Keys are [t, x, y, z] (or [t, x, y, z, w] for a quaternion rotation).
template <class V, class Convert>
void ReadKeys(const Json& track, const char* channel, std::vector<AnimKey<V>>& out, std::vector<std::string>& errors,
              const std::string& where, Convert convert) {
    auto it = track.find(channel);
    if (it == track.end()) return;
    if (!it->is_array()) {
        errors.push_back(where + "." + channel + ": expected an array of keys");
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const Json& key = (*it)[i];
        V value{};
        // The order matters: `convert` reads its numbers without checking their types, and it
        // accepts only sizes of four or more, which is what makes key[0] readable below.
        if (!key.is_array() || !NumbersOnly(key) || !convert(key, value)) {
            errors.push_back(where + "." + channel + "[" + std::to_string(i) + "]: bad key");
            continue;
        }
        out.push_back({key[0].get<float>(), value});
    }
    // Stable, so keys sharing a time stay in document order. Two keys at time 1 then make a jump:
    // just before 1 the first one is approached, from 1 on the second one counts.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

bool ReadVec3Key(const Json& key, glm::vec3& v) {
    if (key.size() != 4) return false;
    v = {key[1].get<float>(), key[2].get<float>(), key[3].get<float>()};
    return true;
}

// Four numbers are a time and Euler angles, five are a time and a quaternion written x, y, z, w.
bool ReadRotationKey(const Json& key, glm::quat& q) {
    if (key.size() == 4) {
        q = QuatFromEuler({key[1].get<float>(), key[2].get<float>(), key[3].get<float>()});
        return true;
    }
    if (key.size() == 5) {
        // The quaternion constructor takes w first, hence key[4] ahead of the others.
        q = glm::quat(key[4].get<float>(), key[1].get<float>(), key[2].get<float>(), key[3].get<float>());
        // A quaternion of almost no length has no direction to normalize, so the key is refused.
        if (glm::length(q) < 1e-6f) return false;
        q = glm::normalize(q);
        return true;
    }
    return false;
}

// The segment holding `time` and the blend factor inside it.
template <class V>
std::size_t FindSegment(const std::vector<AnimKey<V>>& keys, float time, float& u, AnimInterpolation mode) {
    // Finds the first key later than `time`; the one before it starts the segment. With keys at 0,
    // 1 and 3 and time 2, the segment is 1 and u is (2 - 1) / 2 = 0.5. Needs at least two keys, so
    // the samplers handle a single key first.
    auto upper = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const AnimKey<V>& k) { return t < k.time; });
    if (upper == keys.begin()) {
        u = 0.0f;
        return 0;
    }
    // Past the last key the final segment is held at its end, so that keys[i + 1] still exists for
    // the caller.
    if (upper == keys.end()) {
        u = 1.0f;
        return keys.size() - 2;
    }
    const std::size_t i = static_cast<std::size_t>(upper - keys.begin()) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    u = span > 0.0f ? (time - keys[i].time) / span : 1.0f;
    // Eases in and out within each segment: u 0.25 becomes 0.0625 * 2.5 = 0.156, while 0, 0.5 and
    // 1 stay put.
    if (mode == AnimInterpolation::Smooth) u = u * u * (3.0f - 2.0f * u);
    return i;
}

glm::vec3 SampleVec(const std::vector<AnimKey<glm::vec3>>& keys, float time, AnimInterpolation mode) {
    if (keys.size() == 1) return keys[0].value;
    float u = 0.0f;
    const std::size_t i = FindSegment(keys, time, u, mode);
    return glm::mix(keys[i].value, keys[i + 1].value, u);
}

glm::quat SampleQuat(const std::vector<AnimKey<glm::quat>>& keys, float time, AnimInterpolation mode) {
    if (keys.size() == 1) return keys[0].value;
    float u = 0.0f;
    const std::size_t i = FindSegment(keys, time, u, mode);
    return glm::slerp(keys[i].value, keys[i + 1].value, u);  // glm takes the short way round
}

}  // namespace

AnimClip ParseAnimClip(const Json& document, std::string name, std::vector<std::string>& errors) {
    AnimClip clip;
    clip.name = std::move(name);
    if (!document.is_object()) {
        errors.push_back(clip.name + ": expected an object");
        return clip;
    }
    if (auto it = document.find("length"); it != document.end()) {
        if (it->is_number() && it->get<float>() > 0.0f)
            clip.length = it->get<float>();
        else
            errors.push_back(clip.name + ".length: expected a positive number");
    }
    if (auto it = document.find("loop"); it != document.end() && it->is_boolean()) clip.loop = it->get<bool>();
    // Read before the tracks, which inherit it unless they name their own.
    const AnimInterpolation clipMode = ReadInterpolation(document, AnimInterpolation::Smooth, errors, clip.name);

    if (auto tracks = document.find("tracks"); tracks != document.end()) {
        if (!tracks->is_object()) errors.push_back(clip.name + ".tracks: expected an object of parts");
        else
            for (const auto& [part, j] : tracks->items()) {
                const std::string where = clip.name + ".tracks." + part;
                if (!j.is_object()) {
                    errors.push_back(where + ": expected an object");
                    continue;
                }
                AnimTrack track;
                track.part = part;
                track.interpolation = ReadInterpolation(j, clipMode, errors, where);
                ReadKeys(j, "position", track.position, errors, where, ReadVec3Key);
                ReadKeys(j, "rotation", track.rotation, errors, where, ReadRotationKey);
                ReadKeys(j, "scale", track.scale, errors, where, ReadVec3Key);
                clip.tracks.push_back(std::move(track));
            }
    }
    if (auto events = document.find("events"); events != document.end() && events->is_array()) {
        for (const Json& e : *events) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("name") ||
                !e["name"].is_string()) {
                errors.push_back(clip.name + ".events: each event needs a number \"time\" and a string \"name\"");
                continue;
            }
            AnimEvent ev;
            // Uses the length read above, so an event placed after the end is moved to the end.
            ev.time = std::clamp(e["time"].get<float>(), 0.0f, clip.length);
            ev.name = e["name"].get<std::string>();
            // Values other than strings are kept as their JSON text: 3 becomes "3" and true
            // becomes "true".
            if (auto v = e.find("value"); v != e.end()) ev.value = v->is_string() ? v->get<std::string>() : v->dump();
            clip.events.push_back(std::move(ev));
        }
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
    }
    return clip;
}

// A channel without keys leaves `pose` as it was, so the caller has to fill in the values to fall
// back on, such as the rest pose.
void SampleTrack(const AnimTrack& track, float time, PartPose& pose) {
    if (!track.position.empty()) pose.position = SampleVec(track.position, time, track.interpolation);
    if (!track.rotation.empty()) pose.rotation = SampleQuat(track.rotation, time, track.interpolation);
    if (!track.scale.empty()) pose.scale = SampleVec(track.scale, time, track.interpolation);
}

// Weights outside 0..1 give one end unchanged and never extrapolate.
PartPose BlendPose(const PartPose& from, const PartPose& to, float w) {
    if (w <= 0.0f) return from;
    if (w >= 1.0f) return to;
    return {glm::mix(from.position, to.position, w), glm::slerp(from.rotation, to.rotation, w),
            glm::mix(from.scale, to.scale, w)};
}

}  // namespace engine
