#pragma once
// Saves what the current GL context has drawn this frame (before the buffer swap) as a PNG.
#include <string>

namespace engine {

// False (with a log line) without a GL context or when the file cannot be written.
bool WriteScreenshotPng(const std::string& path);

}  // namespace engine
