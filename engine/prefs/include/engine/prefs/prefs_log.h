#pragma once
// Where the preference store reports trouble (damaged files, failed writes). Stderr by default.
#include <functional>
#include <string>

namespace engine {

using PrefsLogSink = std::function<void(const std::string&)>;

// An empty sink restores stderr. Returns the previous sink so a test can put it back.
PrefsLogSink SetPrefsLogSink(PrefsLogSink sink);
void PrefsLog(const std::string& message);

}  // namespace engine
