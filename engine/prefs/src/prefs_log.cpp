#include "engine/prefs/prefs_log.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// One diagnostics sink for the process, as for the engine log; stores on two threads may report
// at once, so it is swapped under a lock and called through a shared copy.
std::mutex gSinkLock;
std::shared_ptr<const PrefsLogSink> gSink = std::make_shared<const PrefsLogSink>();

std::shared_ptr<const PrefsLogSink> CurrentSink() {
    std::lock_guard lock(gSinkLock);
    return gSink;
}

}  // namespace

PrefsLogSink SetPrefsLogSink(PrefsLogSink sink) {
    auto next = std::make_shared<const PrefsLogSink>(std::move(sink));
    std::lock_guard lock(gSinkLock);
    std::swap(gSink, next);
    return *next;
}

void PrefsLog(const std::string& message) {
    const std::shared_ptr<const PrefsLogSink> sink = CurrentSink();
    if (*sink)
        (*sink)(message);
    else
        std::fprintf(stderr, "prefs: %s\n", message.c_str());
}

}  // namespace engine
