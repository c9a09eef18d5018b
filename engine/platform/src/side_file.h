#pragma once
// The small settings files of the data directory, read only when they are what they claim to be:
// a FIFO would block the reader, a directory throws from a stream, a huge file is no settings file.
#include <cstddef>
#include <optional>
#include <string>

namespace engine {

inline constexpr std::size_t kMaxSideFileBytes = 1 << 20;

// The whole file, or none with `why` set: missing, not a regular file, larger than maxBytes, or
// unreadable. `missing` tells an absent file (no log wanted) from the others.
std::optional<std::string> ReadSideFile(const std::string& path, std::string& why, bool& missing,
                                        std::size_t maxBytes = kMaxSideFileBytes);

// True when nothing is at `path` or a regular file is; anything else (a FIFO, a directory) must not
// be opened for appending.
bool SideFileWritable(const std::string& path);

}  // namespace engine
