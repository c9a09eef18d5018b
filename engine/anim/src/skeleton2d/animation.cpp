/*
 * Samples keyframe lists for bones, colours and attachments at a given time, and looks up events
 * by name. Bone and colour sampling share Segment, which picks the key and an eased fraction for
 * the blend. Keys must be sorted by ascending time, since they are found by binary search.
 */
#include "engine/anim/skeleton2d/animation.h"

#include <algorithm>

namespace engine::skeleton2d {
namespace {
float Eased(Curve curve, float t) {
    switch (curve) {
        case Curve::Stepped: return 0.0f;
        case Curve::Smooth: return t * t * (3.0f - 2.0f * t);
        case Curve::Linear: break;
    }
    return t;
}

// The key at or before `time` and how far toward the next one `time` lies.
template <class Key>
int Segment(const std::vector<Key>& keys, float time, float& t) {
    // Before the first key and after the last one this stays 0, so the end values are held.
    t = 0;
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float v, const Key& k) { return v < k.time; });
    if (after == keys.begin()) return 0;
    const int i = static_cast<int>(after - keys.begin()) - 1;
    if (after == keys.end()) return i;
    const float span = after->time - keys[i].time;
    // The earlier key's curve shapes the segment. With keys at 1 and 3, time 2.5 gives 0.75:
    // Linear keeps that, Smooth makes it about 0.84 and Stepped 0.
    t = span > 0 ? Eased(keys[i].curve, (time - keys[i].time) / span) : 0.0f;
    return i;
}
}  // namespace

glm::vec2 SampleBoneKeys(const std::vector<BoneKey>& keys, float time) {
    if (keys.empty()) return glm::vec2(0);
    float t = 0;
    const int i = Segment(keys, time, t);
    if (t <= 0 || i + 1 >= static_cast<int>(keys.size())) return keys[i].value;
    return glm::mix(keys[i].value, keys[i + 1].value, t);
}

glm::vec4 SampleColorKeys(const std::vector<ColorKey>& keys, float time) {
    // No keys means opaque white, whereas an empty bone list gives zero.
    if (keys.empty()) return glm::vec4(1);
    float t = 0;
    const int i = Segment(keys, time, t);
    if (t <= 0 || i + 1 >= static_cast<int>(keys.size())) return keys[i].color;
    return glm::mix(keys[i].color, keys[i + 1].color, t);
}

// Returns -1 when time lies before the first key or the list is empty, so check before indexing.
int AttachmentKeyAt(const std::vector<AttachmentKey>& keys, float time) {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float v, const AttachmentKey& k) { return v < k.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

int Animation::CountEvents(const std::vector<EventData>& table, std::string_view name) const {
    int n = 0;
    for (const EventKey& k : events)
        if (k.event >= 0 && k.event < static_cast<int>(table.size()) && table[k.event].name == name) ++n;
    return n;
}

// Takes the first match in list order, or -1 if none; events whose index falls outside the table
// are skipped.
float Animation::FirstEventTime(const std::vector<EventData>& table, std::string_view name) const {
    for (const EventKey& k : events)
        if (k.event >= 0 && k.event < static_cast<int>(table.size()) && table[k.event].name == name) return k.time;
    return -1.0f;
}

}  // namespace engine::skeleton2d
