/*
 * Static front for the engine's EventBus: it builds listener keys, checks and stamps payloads, and
 * forwards the rest. Registering creates the bus, whereas raising, removing and counting only look
 * for an existing one and otherwise do nothing or give 0. A payload wrapped beforehand passes
 * through Fits and RaiseChecked before Raise; one typed at compile time goes straight to Raise.
 * Queued events take the Queue route to ManagerGame instead of calling listeners at once.
 */
#include "core/manager_event.h"

#include "core/event_bus.h"
#include "core/manager_game.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace Brasswick {
namespace {
// Made on the first registration; before that a raise has nobody to call.
EventBus* BusIfMade() { return engine::EngineLocalIfMade<EventBus>(); }
}  // namespace

void PayloadTypeDoesNotMatchTheCommand() {}

void ManagerEvent::Add(MyEvent e) { engine::EngineLocal<EventBus>().Add(std::move(e)); }

void ManagerEvent::RegEvent(EventCMD cmd, void (*function)(const EventPayload&)) {
    if (!function) return;
    MyEvent e(cmd, EventCallback(function));
    // A free function has no owner, so its key pairs an empty ObjectId with the function's
    // address. RemoveEvent must build exactly the same key to find it.
    e.key = ListenerKey::Of(engine::ObjectId{}, function);
    Add(std::move(e));
}

void ManagerEvent::RegEvent(EventCMD cmd, engine::Object* owner, EventCallback callback) {
    if (!callback) return;
    MyEvent e(cmd, std::move(callback));
    // Only the owner goes into the key, since a lambda has no address to compare. Such a listener
    // can be removed through its owner or by command; without an owner, only by command or by
    // clearing the bus.
    if (owner) {
        e.key.owner = owner->id();
        e.hasOwner = true;
    }
    Add(std::move(e));
}

void ManagerEvent::RaiseEvent(CommandCarrying<void> cmd) {
    EventPayload none;
    none.SetCommand(cmd.cmd);
    Raise(cmd.cmd, none);
}

void ManagerEvent::Raise(EventCMD cmd, const EventPayload& payload) {
    if (EventBus* bus = BusIfMade()) bus->Raise(cmd, payload);
}

bool ManagerEvent::Fits(EventCMD cmd, const EventPayload& payload) {
    // Checked first because the lookups below need a real command.
    if (!IsEventCmd(cmd)) {
        engine::Log::Error("Event bus: " + std::to_string(static_cast<int>(cmd)) + " is not a command");
        return false;
    }
    // A bare std::any does not say what it was made from; a listener's read still checks it.
    if (!payload.typeKnown() || EventCarriesTag(cmd, payload.typeTag())) return true;
    engine::Log::Error(std::string("Event bus: ") + EventCmdName(cmd) + " carries " + EventPayloadSpecOf(cmd).type +
                       " but was raised with " + PayloadTypeName(payload) + "; not delivered");
    return false;
}

void ManagerEvent::RaiseChecked(EventCMD cmd, const EventPayload& payload) {
    if (!Fits(cmd, payload)) return;
    // A payload already stamped with this command is passed on without a copy. Otherwise the stamp
    // goes on a copy, because the caller's payload is const and may carry another command.
    if (payload.hasCommand() && payload.command() == cmd) return Raise(cmd, payload);
    EventPayload stamped = payload;
    stamped.SetCommand(cmd);
    Raise(cmd, stamped);
}

// The payload is queued as it is; RaiseChecked adds the command, if it is missing, when the queue
// is drained.
void ManagerEvent::RaiseEventOnMainThread(CommandCarrying<void> cmd) { Queue(cmd.cmd, EventPayload()); }

void ManagerEvent::Queue(EventCMD cmd, EventPayload payload) {
    ManagerGame::QueueEvent(MyEvent(cmd, std::move(payload)));
}

void ManagerEvent::RemoveMatching(EventCMD cmd, const ListenerKey& key) {
    if (EventBus* bus = BusIfMade()) bus->RemoveMatching(cmd, key);
}

void ManagerEvent::RemoveEvent(EventCMD cmd, void (*function)(const EventPayload&)) {
    RemoveMatching(cmd, ListenerKey::Of(engine::ObjectId{}, function));
}

void ManagerEvent::RemoveEvent(EventCMD cmd) {
    if (EventBus* bus = BusIfMade()) bus->RemoveAll(cmd);
}

void ManagerEvent::RemoveEventsOf(const engine::Object* owner) {
    if (!owner) return;
    if (EventBus* bus = BusIfMade()) bus->RemoveOwner(owner->id());
}

void ManagerEvent::ClearEvent() {
    if (EventBus* bus = BusIfMade()) bus->Clear();
}

// Gives 0 both before the bus exists and before its first clear, so creating the bus does not by
// itself look like a clear.
uint64_t ManagerEvent::ClearCount() {
    const EventBus* bus = BusIfMade();
    return bus ? bus->clearCount() : 0;
}

size_t ManagerEvent::CountFor(EventCMD cmd) {
    const EventBus* bus = BusIfMade();
    return bus ? bus->CountFor(cmd) : 0;
}

// This returns a reference and so needs a bus to refer into; unlike the other queries it creates
// one if there is none.
const std::deque<MyEvent>& ManagerEvent::listEvent() { return engine::EngineLocal<EventBus>().Snapshot(); }

}  // namespace Brasswick
