/*
 * Sends log messages to one replaceable sink, which writes to stderr until another is set.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {
namespace {
void WriteToStderr(LogLevel level, std::string_view message) {
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(message.size()),
                 message.data());
}
LogSink& Sink() {
    static LogSink sink = WriteToStderr;
    return sink;
}
}  // namespace

void Log::Info(std::string_view message) {
    if (Sink()) Sink()(LogLevel::Info, message);
}
void Log::Error(std::string_view message) {
    if (Sink()) Sink()(LogLevel::Error, message);
}
// Returns the former sink so the caller can restore it; an empty sink silences logging.
LogSink Log::SetSink(LogSink sink) {
    LogSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

}  // namespace engine
