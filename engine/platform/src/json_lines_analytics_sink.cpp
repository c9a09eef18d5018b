/*
 * Appends analytics events and user properties to a file, one JSON object per line, each led by
 * its time. Lines are written on the calling thread under a mutex; the worker serves only to
 * deliver the answer of the dependency check. A line that cannot be written is lost, and the
 * caller is not told.
 */
#include <chrono>
#include <ctime>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/analytics_sink.h"
#include "service_worker.h"
#include "side_file.h"

namespace engine {

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumerators.
    return "UnavailableOther";
}

namespace {

std::string IsoTime(int64_t unix) {
    const LocalDateTime t = Clock::FromUnix(unix, 0);
    char text[32];
    // A four-digit year makes 20 characters; snprintf cuts off whatever would not fit the buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute, t.second);
    return text;
}

class JsonLinesAnalyticsSink final : public AnalyticsSink {
public:
    explicit JsonLinesAnalyticsSink(std::string path) : path_(std::move(path)) {}

    void CheckDependencies(std::function<void(DependencyStatus)> answer) override {
        // Opening for append creates an absent file but adds nothing to it. The path is tested
        // first, since opening a FIFO for writing would block until a reader came.
        const bool writable = SideFileWritable(path_) && static_cast<bool>(std::ofstream(path_, std::ios::app));
        worker_.Post(0, [answer = std::move(answer), writable] {
            if (answer) answer(writable ? DependencyStatus::Available : DependencyStatus::UnavailablePermission);
        });
    }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override {
        nlohmann::ordered_json line = Stamp();
        line["event"] = name;
        // Starts as an object, so an event without parameters is written with {} and not null.
        nlohmann::ordered_json p = nlohmann::ordered_json::object();
        // Each value keeps its own JSON type; of two parameters with the same name the later wins.
        for (const AnalyticsParam& param : params)
            std::visit([&](const auto& v) { p[param.name] = v; }, param.value);
        line["params"] = std::move(p);
        Append(line);
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        nlohmann::ordered_json line = Stamp();
        line["user_property"] = name;
        line["value"] = value;
        Append(line);
    }

private:
    static nlohmann::ordered_json Stamp() {
        // Read once, so that both time fields name the same second.
        const int64_t unix = Clock::UnixNow();
        nlohmann::ordered_json line;
        line["time"] = IsoTime(unix);
        line["unix"] = unix;
        return line;
    }
    void Append(const nlohmann::ordered_json& line) {
        std::lock_guard lock(mutex_);
        // A FIFO or a directory there would block or fail the open: checked first.
        std::ofstream out;
        if (SideFileWritable(path_)) out.open(path_, std::ios::app);
        if (!out.is_open()) {
            // Logged for the first failure only, though later lines still try to open the file
            // again.
            if (!reportedFailure_) Log::Error("analytics: cannot append to " + path_);
            reportedFailure_ = true;
            return;
        }
        // dump without an indent escapes line breaks inside strings, which keeps each record on
        // one line. The stream closes on return, so no line waits in a buffer for the next.
        out << line.dump() << '\n';
    }

    std::string path_;
    std::mutex mutex_;
    bool reportedFailure_ = false;
    ServiceWorker worker_;
};

}  // namespace

std::shared_ptr<AnalyticsSink> MakeJsonLinesAnalyticsSink(std::string path) {
    return std::make_shared<JsonLinesAnalyticsSink>(std::move(path));
}

}  // namespace engine
