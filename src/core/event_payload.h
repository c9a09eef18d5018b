#pragma once
// The argument of one raise: a value (int, bool, an enumeration, a small record) or a pointer to
// a record or unit. It is a std::any that also remembers the type it was made from and the command
// it travels with, so a wrong type is reported by name instead of being read.
//
// std::any keeps values of pointer size in place, so ints, bools, enumerations and pointers never
// allocate; larger records do, which is why the per-frame traffic sends them by pointer.
#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/event_payload_types.h"

namespace Brasswick {

class EventPayload : public std::any {
public:
    EventPayload() = default;
    template <class V>
        requires(!std::is_base_of_v<std::any, std::decay_t<V>>)
    EventPayload(V&& value)  // NOLINT: implicit, so a raise reads `RaiseEvent(cmd, 3)`
        : std::any(std::forward<V>(value)), tag_(PayloadTypeTag<std::decay_t<V>>()) {}
    template <class V>
        requires(!std::is_base_of_v<std::any, std::decay_t<V>>)
    EventPayload(V&& value, EventCMD cmd) : EventPayload(std::forward<V>(value)) {
        cmd_ = static_cast<int32_t>(cmd);
    }
    // A bare std::any: its made-from type is unknown, so a raise cannot check it (reads still can).
    explicit EventPayload(std::any value) : std::any(std::move(value)) {}

    // The tag of the type it was made from; null when empty or made from a bare std::any.
    const void* typeTag() const { return has_value() ? tag_ : nullptr; }
    bool typeKnown() const { return !has_value() || tag_ != nullptr; }
    // The command it travels with; false before it was raised or queued.
    bool hasCommand() const { return cmd_ >= 0; }
    EventCMD command() const { return static_cast<EventCMD>(cmd_); }
    void SetCommand(EventCMD cmd) { cmd_ = static_cast<int32_t>(cmd); }

private:
    const void* tag_ = nullptr;
    int32_t cmd_ = -1;
};

// The readable name of the type a payload holds ("none" when empty), for messages.
std::string PayloadTypeName(const std::any& payload);
// The readable name of a type_info, for messages.
std::string ReadableTypeName(const std::type_info& type);
// Logs that a listener asked `payload` for a `wanted`, naming its command and the type it holds.
void LogPayloadMismatch(const EventPayload& payload, const std::type_info& wanted);

}  // namespace Brasswick
