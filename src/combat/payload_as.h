#pragma once
// Reads a bus payload sent by value or by pointer. A payload of another type is never read: it
// yields null, and PayloadAs logs which command carried what and what was asked for.
#include <any>
#include <typeinfo>

#include "core/my_event.h"

namespace Brasswick {

// Null when the payload is not a T (by value or pointer); quiet, for a listener trying several.
template <class T>
const T* PayloadIf(const EventPayload& payload) {
    if (const T* value = std::any_cast<T>(&payload)) return value;
    if (const T* const* pointer = std::any_cast<const T*>(&payload)) return *pointer;
    if (T* const* pointer = std::any_cast<T*>(&payload)) return *pointer;
    return nullptr;
}

// As PayloadIf, and a payload of another type is logged as an error (no payload is just null).
template <class T>
const T* PayloadAs(const EventPayload& payload) {
    const T* value = PayloadIf<T>(payload);
    if (!value && payload.has_value()) LogPayloadMismatch(payload, typeid(T));
    return value;
}

}  // namespace Brasswick
