/*
 * Turns C++ type information into readable names and uses them to log a listener's read of the
 * wrong payload type.
 */
#include "core/event_payload.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/core/log.h"

namespace Brasswick {

std::string ReadableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'ed buffer, so it is released with free. If demangling fails,
    // the raw type name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string PayloadTypeName(const std::any& payload) {
    return payload.has_value() ? ReadableTypeName(payload.type()) : std::string("none");
}

void LogPayloadMismatch(const EventPayload& payload, const std::type_info& wanted) {
    // A payload not yet raised or queued has no command to name.
    const char* cmd = payload.hasCommand() ? EventCmdName(payload.command()) : "a payload";
    engine::Log::Error(std::string("Event bus: ") + cmd + " carries " + PayloadTypeName(payload) +
                       " but the listener reads " + ReadableTypeName(wanted) + "; ignored");
}

}  // namespace Brasswick
