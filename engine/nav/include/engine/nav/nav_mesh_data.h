#pragma once
// A built navigation mesh as bytes: made by Recast at load or baked ahead of time, saved and loaded.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/nav/nav_mesh_sources.h"
#include "engine/nav/nav_types.h"

namespace engine {

struct NavMeshData {
    uint64_t sourceHash = 0;    // HashNavMeshSources of what it was built from
    NavMeshBuildSettings settings;
    std::vector<uint8_t> tile;  // the mesh tile as the navigation library stores it

    bool empty() const { return tile.empty(); }
};

// Builds with Recast; none (with a log line) when the sources give no walkable area.
std::optional<NavMeshData> BuildNavMeshData(const NavMeshSources& sources, const NavMeshBuildSettings& settings);

// The baked file format: a small header, then the tile.
std::vector<uint8_t> EncodeNavMeshData(const NavMeshData& data);
std::optional<NavMeshData> DecodeNavMeshData(const uint8_t* bytes, size_t size);
bool SaveNavMeshData(const NavMeshData& data, const std::filesystem::path& file);
std::optional<NavMeshData> LoadNavMeshData(const std::filesystem::path& file);
// A baked mesh by resource path ("NavMesh/level1" is NavMesh/level1.bin under a content root).
std::optional<NavMeshData> LoadBakedNavMesh(std::string_view resourcePath);

}  // namespace engine
