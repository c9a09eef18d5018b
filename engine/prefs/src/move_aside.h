#pragma once
#include <filesystem>
#include <string>

namespace engine {

// Renames a damaged database and its -wal/-shm companions to "<file>.damaged-<unix time>" (plus
// "-N" if taken), keeping them for inspection. A companion that cannot be moved is deleted: a
// stale log next to a fresh file would be replayed into it. False with `why` if `file` stays.
bool MoveDamagedDatabase(const std::filesystem::path& file, std::filesystem::path& movedTo, std::string& why);

}  // namespace engine
