#pragma once
// The engine log: one sink for messages and errors. Tests may capture it.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

namespace Log {
void Info(std::string_view message);
void Error(std::string_view message);
// Replaces the sink (stderr by default); returns the previous one so a test can restore it.
LogSink SetSink(LogSink sink);
}  // namespace Log

}  // namespace engine
