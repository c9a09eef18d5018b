#pragma once
// Content by resource path: "Map/map1" is content/Map/map1.json (or the sprite, sound or table of
// that name). A path with "..", a leading "/" or a backslash is refused; a missing one gives null
// and a log line.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_fwd.h"

namespace engine {

class GameObject;

namespace Resources {
// Folders searched in order (for example the source tree's content, then generated content).
void SetRoots(std::vector<std::filesystem::path> roots);
std::vector<std::filesystem::path> Roots();

bool IsSafePath(std::string_view path);
// The file for `path` with one of the extensions (".json", ".png" ...); none when refused or absent.
std::optional<std::filesystem::path> Locate(std::string_view path, std::initializer_list<std::string_view> extensions);
bool Exists(std::string_view path, std::initializer_list<std::string_view> extensions = {".json"});

std::optional<std::string> LoadText(std::string_view path, std::initializer_list<std::string_view> extensions = {".json", ".txt"});
// Parsed and cached; null with a log line when missing, refused or not valid JSON.
std::shared_ptr<const Json> LoadJson(std::string_view path);
// A template object built from a prefab document, cached; it belongs to no scene.
GameObject* LoadPrefab(std::string_view path);

// Documents held in memory under a path (tests, generated content); they win over files.
void AddDocument(std::string path, Json document);
// Drops cached documents and templates (templates are destroyed).
void ClearCache();
}  // namespace Resources

}  // namespace engine
