/*
 * Sends preference messages to one replaceable process-wide sink, or to stderr while none is set;
 * setting a sink returns the previous one for restoring.
 */
#include "engine/prefs/prefs_log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

PrefsLogSink& Sink() {
    static PrefsLogSink sink;
    return sink;
}

}  // namespace

PrefsLogSink SetPrefsLogSink(PrefsLogSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

void PrefsLog(const std::string& message) {
    if (const PrefsLogSink& sink = Sink())
        sink(message);
    else
        std::fprintf(stderr, "prefs: %s\n", message.c_str());
}

}  // namespace engine
