#pragma once
// State that belongs to one running engine rather than to the process: registries of live
// components, caches of loaded resources, the random generator ... Each kind is a default-
// constructible struct, made by the engine the first time it is asked for and destroyed with it
// (after its scenes, in reverse order of making).
//
//     struct CameraList { std::vector<Camera*> cameras; };
//     EngineLocal<CameraList>().cameras.push_back(this);
//
// Two engines on two threads each see their own; the slot numbers are the only process-wide part.
#include <cstddef>

namespace engine {

namespace detail {
size_t NextEngineLocalSlot();
template <class T>
size_t EngineLocalSlot() {
    static const size_t slot = NextEngineLocalSlot();
    return slot;
}
}  // namespace detail

class Engine;

// The engine running on this thread; aborts with a message when there is none.
Engine& RunningEngine();
// Null when no engine runs on this thread.
Engine* RunningEngineOrNull();

// The running engine's T, made on first use.
template <class T>
T& EngineLocal();
// The running engine's T if it exists, else null (no engine, or not made yet).
template <class T>
T* EngineLocalIfMade();

}  // namespace engine
