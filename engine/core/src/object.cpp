/*
 * Gives each object an id made of a slot index and a generation, and resolves ids back to
 * pointers. The constructor takes a slot, MarkDead ends the id while the object may still be in
 * memory, and the destructor gives the slot back.
 */
#include "engine/core/object.h"

#include <cstddef>
#include <vector>

#include "engine/core/engine.h"

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    bool live = false;
};
struct Registry {
    std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero index is always null
    std::vector<uint32_t> free;
    size_t live = 0;
};
// Handles resolve against the engine that runs on this thread: objects live in one engine's scenes.
Registry& registry() { return EngineLocal<Registry>(); }
}  // namespace

Object::Object() {
    Registry& r = registry();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    Slot& s = r.slots[index];
    s.object = this;
    s.live = true;
    id_ = ObjectId{index, s.generation};
    ++r.live;
}

Object::~Object() {
    MarkDead();
    Registry& r = registry();
    Slot& s = r.slots[id_.index];
    s.object = nullptr;
    // The index is freed here and not in MarkDead, so a dead object still in memory shares its
    // slot with no other.
    r.free.push_back(id_.index);
}

bool Object::alive() const {
    const Slot& s = registry().slots[id_.index];
    return s.live && s.generation == id_.generation;
}

void Object::MarkDead() {
    Registry& r = registry();
    Slot& s = r.slots[id_.index];
    if (s.live && s.generation == id_.generation) {
        s.live = false;
        // Ids handed out earlier stop matching: after id {5, 1} dies, the next object in slot 5
        // gets {5, 2}. A wrap to 0 is turned into 1.
        ++s.generation;
        if (s.generation == 0) s.generation = 1;
        --r.live;
    }
}

Object* ObjectRegistry::Resolve(ObjectId id) {
    const Registry& r = registry();
    if (id.index == 0 || id.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[id.index];
    return (s.live && s.generation == id.generation) ? s.object : nullptr;
}

size_t ObjectRegistry::LiveCount() { return registry().live; }

}  // namespace engine
