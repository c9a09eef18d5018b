#pragma once
// The remote-configuration service: in-app defaults, a fetch, an activation, typed reads. A real
// SDK can fill this; our stand-in fetches a JSON file and fails when it is absent.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class FetchStatus { Pending, Success, Failure };
enum class RemoteValueSource { Static, Default, Remote };

// A value as the service holds it: text read as an integer, a number or a switch.
struct RemoteValue {
    std::string text;
    RemoteValueSource source = RemoteValueSource::Static;
    std::optional<long long> AsLong() const;
    std::optional<double> AsDouble() const;
    std::optional<bool> AsBool() const;
};

class RemoteConfigSource {
public:
    virtual ~RemoteConfigSource() = default;
    // Each `done` runs later on the service's own thread.
    virtual void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) = 0;
    virtual void Fetch(double cacheAgeSeconds, std::function<void()> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual std::string LastFailureReason() const = 0;
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    // The activated value, else the default, else a Static empty value.
    virtual RemoteValue GetValue(const std::string& key) const = 0;
};

// Fetches `path` (a JSON object of keys to numbers, switches or texts); a missing or unreadable
// file is a failed fetch.
std::shared_ptr<RemoteConfigSource> MakeFileRemoteConfigSource(std::string path);

}  // namespace engine
