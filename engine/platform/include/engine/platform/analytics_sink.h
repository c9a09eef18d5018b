#pragma once
// The analytics service: events with parameters and user properties. A real SDK can fill this;
// our stand-in appends JSON lines to a file.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParam {
    std::string name;
    std::variant<std::string, double> value;
};

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission, UnavailableOther };
const char* DependencyStatusName(DependencyStatus status);

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    // Answers later, on the service's own thread.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// Appends one JSON object per line to `path`: {"time", "unix", "event", "params"} or
// {"time", "unix", "user_property", "value"}. Dependencies are available when the file can be
// opened for appending.
std::shared_ptr<AnalyticsSink> MakeJsonLinesAnalyticsSink(std::string path);

}  // namespace engine
