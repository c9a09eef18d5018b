#pragma once
// One registration of the bus (command and listener) or one queued event (command and payload).
#include <array>
#include <cstring>
#include <functional>
#include <typeinfo>

#include "core/event_cmd.h"
#include "core/event_payload.h"
#include "engine/core/handle.h"

namespace Brasswick {

using EventCallback = std::function<void(const EventPayload&)>;

// Identifies a listener so that registering it twice is ignored and removing it finds it: the
// object it belongs to plus the method (or free function) it calls. Lambdas have no identity.
struct ListenerKey {
    engine::ObjectId owner;
    const std::type_info* type = nullptr;  // of the method pointer; null for a lambda
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};

    template <class M>
    static ListenerKey Of(engine::ObjectId owner, M method) {
        static_assert(sizeof(M) <= 2 * sizeof(void*));
        ListenerKey k;
        k.owner = owner;
        k.type = &typeid(M);
        std::memcpy(k.bytes.data(), &method, sizeof(M));
        return k;
    }
    bool Matches(const ListenerKey& o) const {
        return type && o.type && *type == *o.type && owner == o.owner && bytes == o.bytes;
    }
};

class MyEvent {
public:
    MyEvent(EventCMD cmd, EventCallback callBack) : CMD(cmd), callBack(std::move(callBack)) {}
    MyEvent(EventCMD cmd, EventPayload payload) : CMD(cmd), args(std::move(payload)) { args.SetCommand(cmd); }

    // Runs the listener with the payload; a queued event (no listener) does nothing.
    void Active(const EventPayload& o) const {
        if (callBack) callBack(o);
    }
    // A registration whose owner was destroyed is never invoked.
    bool OwnerAlive() const { return !hasOwner || engine::ObjectRegistry::Resolve(key.owner) != nullptr; }

    EventCMD CMD;
    EventPayload args;
    EventCallback callBack;
    ListenerKey key;
    bool hasOwner = false;
};

}  // namespace Brasswick
