/*
 * Serves configuration values out of a JSON file, as text that is parsed only when a caller asks
 * for a type. A value passes through two maps: Fetch reads the file into a staged map, and
 * Activate makes that map the live one, so reads don't change in the middle of a session until
 * Activate runs. GetValue looks in the live map, then in the defaults. File reading and the
 * callbacks run in tasks posted to the worker, while one mutex guards the maps and the fetch
 * status.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/platform/remote_config_source.h"
#include "service_worker.h"
#include "side_file.h"

namespace engine {

std::optional<long long> RemoteValue::AsLong() const {
    long long v = 0;
    // The whole text must be an integer to be taken here. "2.7" stops at the point, so it goes
    // through AsDouble and is cut to 2; "1e3" gives 1000 the same way.
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (err == std::errc() && end == text.data() + text.size() && !text.empty()) return v;
    if (auto d = AsDouble()) return static_cast<long long>(*d);
    return std::nullopt;
}

std::optional<double> RemoteValue::AsDouble() const {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // Trailing characters reject the value: "5s" gives nothing rather than 5.
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

std::optional<bool> RemoteValue::AsBool() const {
    std::string t = text;
    std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
    if (t == "true" || t == "1" || t == "yes" || t == "on") return true;
    // Empty text reads as false here, though the number reads give nothing for it.
    if (t == "false" || t == "0" || t == "no" || t == "off" || t.empty()) return false;
    return std::nullopt;
}

namespace {

std::string AsText(const nlohmann::json& v) {
    // dump() would keep the JSON quotes around a string, so strings are taken raw.
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    return v.dump();
}

class FileRemoteConfigSource final : public RemoteConfigSource {
public:
    explicit FileRemoteConfigSource(std::string path) : path_(std::move(path)) {}

    void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done) override {
        {
            std::lock_guard lock(mutex_);
            defaults_ = std::move(defaults);
        }
        worker_.Post(0, [done = std::move(done)] {
            if (done) done();
        });
    }

    void Fetch(double, std::function<void()> done) override {
        {
            std::lock_guard lock(mutex_);
            // Set before the task is posted, so the status of an earlier fetch is no longer seen
            // once this call returns.
            status_ = FetchStatus::Pending;
        }
        worker_.Post(0, [this, done = std::move(done)] {
            std::map<std::string, std::string> fetched;
            std::string failure;
            std::string why;
            bool missing = false;
            const std::optional<std::string> text = ReadSideFile(path_, why, missing);
            if (!text) {
                failure = "no connection: " + (missing ? path_ + " cannot be read" : why);
            } else {
                // With exceptions off, malformed JSON yields a discarded value, which is not an
                // object and so fails below.
                const nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
                if (!doc.is_object())
                    failure = path_ + " is not a JSON object";
                else
                    for (const auto& [key, value] : doc.items())
                        if (!value.is_null() && !value.is_structured()) fetched[key] = AsText(value);
            }
            {
                std::lock_guard lock(mutex_);
                status_ = failure.empty() ? FetchStatus::Success : FetchStatus::Failure;
                failure_ = failure;
                // A failed fetch leaves an earlier staged map in place, still open to activation.
                if (failure.empty()) fetched_ = std::move(fetched), hasFetched_ = true;
            }
            // Called after the lock is released, since the callback may call GetValue, which takes
            // the same non-recursive mutex.
            if (done) done();
        });
    }

    FetchStatus LastFetchStatus() const override {
        std::lock_guard lock(mutex_);
        return status_;
    }
    std::string LastFailureReason() const override {
        std::lock_guard lock(mutex_);
        return failure_;
    }

    void Activate(std::function<void(bool)> done) override {
        worker_.Post(0, [this, done = std::move(done)] {
            bool changed = false;
            {
                std::lock_guard lock(mutex_);
                if (hasFetched_) {
                    changed = active_ != fetched_;
                    // Replaces the whole map, so a key dropped from the file falls back to its
                    // default.
                    active_ = fetched_;
                    hasFetched_ = false;
                }
            }
            if (done) done(changed);
        });
    }

    RemoteValue GetValue(const std::string& key) const override {
        std::lock_guard lock(mutex_);
        // Presence decides, not content: an empty fetched text still hides the default.
        if (auto it = active_.find(key); it != active_.end()) return {it->second, RemoteValueSource::Remote};
        if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, RemoteValueSource::Default};
        return {};
    }

private:
    std::string path_;
    mutable std::mutex mutex_;
    std::map<std::string, std::string> defaults_, fetched_, active_;
    bool hasFetched_ = false;
    FetchStatus status_ = FetchStatus::Pending;
    std::string failure_;
    ServiceWorker worker_;  // last: joined before the maps above go
};

}  // namespace

std::shared_ptr<RemoteConfigSource> MakeFileRemoteConfigSource(std::string path) {
    return std::make_shared<FileRemoteConfigSource>(std::move(path));
}

}  // namespace engine
