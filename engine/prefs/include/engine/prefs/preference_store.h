#pragma once
// Key-value preferences: small typed values and the saved player record, by key.
// Main thread only.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// What one key can hold: the three kinds the preference file stores.
using PreferenceValue = std::variant<std::int64_t, double, std::string>;

// Why a value did not reach storage. Such a value stays pending and RetryPendingWrites tries it
// again; reads already see it.
enum class WriteProblem {
    None,
    Busy,         // another writer holds the file
    ReadOnly,     // the file or its folder cannot be written
    Full,         // no space left
    Unavailable,  // any other failure
};

struct WriteStatus {
    WriteProblem problem = WriteProblem::None;
    std::string why;  // for the log, when not ok
    bool ok() const { return problem == WriteProblem::None; }
};

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    // A key that is missing or holds another kind of value (or an integer beyond int) gives `def`.
    int GetInt(std::string_view key, int def = 0) const;
    std::int64_t GetInt64(std::string_view key, std::int64_t def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

    // Setting a key replaces its value whatever kind it held. The status says whether it reached
    // storage; every pending value is tried again with it.
    WriteStatus SetInt(std::string_view key, int value) { return SetInt64(key, value); }
    WriteStatus SetInt64(std::string_view key, std::int64_t value);
    // NaN is refused (with a log line): the file cannot hold it.
    WriteStatus SetFloat(std::string_view key, float value);
    WriteStatus SetString(std::string_view key, std::string_view value);

    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Every Set already survives the process being killed; Flush also makes it survive power loss.
    virtual void Flush() = 0;
    // False when values live only in memory and are gone at exit.
    virtual bool persistent() const = 0;

    // Writes what earlier writes could not, at once (never waiting on a busy file).
    virtual WriteStatus RetryPendingWrites() { return {}; }
    virtual bool HasPendingWrites() const { return false; }
    // Whether a write would reach storage as far as the store knows: the problem of the last
    // attempt, or of opening (a read-only file is read but cannot be written).
    virtual WriteStatus WriteHealth() const { return {}; }

protected:
    virtual const PreferenceValue* Find(std::string_view key) const = 0;
    virtual WriteStatus Store(std::string_view key, PreferenceValue value) = 0;

private:
    template <class T>
    const T* FindAs(std::string_view key) const;
};

}  // namespace engine
