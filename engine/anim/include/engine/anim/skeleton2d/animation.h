#pragma once
// Animations of a skeleton: keyed bone rotations (degrees added to the setup pose), translations
// (added to it) and scales (multiplying it), slot attachments, slot colours and events.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace engine::skeleton2d {

// How a key moves to the next one.
enum class Curve : uint8_t { Linear, Stepped, Smooth };

enum class BoneProperty : uint8_t { Rotate, Translate, Scale };

struct BoneKey {
    float time = 0;
    glm::vec2 value{0.0f};  // rotate: x only
    Curve curve = Curve::Linear;
};
struct BoneTimeline {
    int bone = -1;
    BoneProperty property = BoneProperty::Rotate;
    std::vector<BoneKey> keys;  // sorted by time
};

struct AttachmentKey {
    float time = 0;
    std::string name;  // "" hides the slot's attachment
};
struct AttachmentTimeline {
    int slot = -1;
    std::vector<AttachmentKey> keys;
};

struct ColorKey {
    float time = 0;
    glm::vec4 color{1.0f};
    Curve curve = Curve::Linear;
};
struct ColorTimeline {
    int slot = -1;
    std::vector<ColorKey> keys;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct EventKey {
    float time = 0;
    int event = -1;  // index into the skeleton data's events
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// An event as the animation state reports it.
struct Event {
    const EventData* data = nullptr;
    float time = 0;  // in the animation
    int intValue = 0;
    float floatValue = 0;
    const std::string* stringValue = nullptr;
    const std::string& name() const { return data->name; }
};

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
    std::vector<ColorTimeline> colors;
    std::vector<EventKey> events;  // sorted by time

    // Events of that name, and the time of the first one (-1 when there is none).
    int CountEvents(const std::vector<EventData>& table, std::string_view name) const;
    float FirstEventTime(const std::vector<EventData>& table, std::string_view name) const;
};

// Value of keyed data at `time`: the first key before the keys, the last after them.
glm::vec2 SampleBoneKeys(const std::vector<BoneKey>& keys, float time);
glm::vec4 SampleColorKeys(const std::vector<ColorKey>& keys, float time);
// Index of the last key at or before `time`; -1 before the first.
int AttachmentKeyAt(const std::vector<AttachmentKey>& keys, float time);

}  // namespace engine::skeleton2d
