#include "engine/core/log.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace engine {
namespace {
void WriteToStderr(LogLevel level, std::string_view message) {
    std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "error: " : "", static_cast<int>(message.size()),
                 message.data());
}
// One sink for the process (the log is the process's); engines on two threads may log at once,
// so the sink is swapped under a lock and called through a shared copy, outside it.
std::mutex gSinkLock;
std::shared_ptr<const LogSink> gSink = std::make_shared<const LogSink>(WriteToStderr);

std::shared_ptr<const LogSink> CurrentSink() {
    std::lock_guard lock(gSinkLock);
    return gSink;
}
void Write(LogLevel level, std::string_view message) {
    const std::shared_ptr<const LogSink> sink = CurrentSink();
    if (*sink) (*sink)(level, message);
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
LogSink Log::SetSink(LogSink sink) {
    auto next = std::make_shared<const LogSink>(std::move(sink));
    std::lock_guard lock(gSinkLock);
    std::swap(gSink, next);
    return *next;
}

}  // namespace engine
