#pragma once
// Reads a bus payload sent by value or by pointer.
#include <any>

#include "core/my_event.h"

namespace Brasswick {

template <class T>
const T* PayloadAs(const EventPayload& payload) {
    if (const T* value = std::any_cast<T>(&payload)) return value;
    if (const T* const* pointer = std::any_cast<const T*>(&payload)) return *pointer;
    if (T* const* pointer = std::any_cast<T*>(&payload)) return *pointer;
    return nullptr;
}

}  // namespace Brasswick
