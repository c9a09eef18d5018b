/*
 * Turns a navigation mesh into one flat block of bytes and back, and moves that block to and from
 * disk. The layout is magic, version, source hash, settings, tile size, tile bytes, copied in host
 * byte order. The encoder and the decoder must walk it in the same sequence. Loading goes from
 * resource lookup to file read to decoding, and a failure at any stage comes back as an empty
 * optional.
 */
#include "engine/nav/nav_mesh_data.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

constexpr uint32_t kMagic = 0x56414E42;  // "BNAV" in little-endian bytes
constexpr uint32_t kFormatVersion = 1;

template <class T>
uint8_t* Put(uint8_t* at, const T& value) {
    std::memcpy(at, &value, sizeof(T));
    return at + sizeof(T);
}

// Copies through memcpy because the fields may sit unaligned in the buffer. When too few bytes are
// left, p and value stay untouched.
template <class T>
bool Take(const uint8_t*& p, const uint8_t* end, T& value) {
    if (static_cast<size_t>(end - p) < sizeof(T)) return false;
    std::memcpy(&value, p, sizeof(T));
    p += sizeof(T);
    return true;
}

// The array position is the file format: Pack and Unpack must agree on it, and reordering without
// a new kFormatVersion would load old files into the wrong fields.
struct SettingsBlock {
    float values[7];
};

SettingsBlock Pack(const NavMeshBuildSettings& s) {
    return {{s.agentRadius, s.agentHeight, s.agentMaxClimb, s.agentMaxSlope, s.cellSize, s.cellHeight, s.minRegionArea}};
}

NavMeshBuildSettings Unpack(const SettingsBlock& b) {
    NavMeshBuildSettings s;
    s.agentRadius = b.values[0];
    s.agentHeight = b.values[1];
    s.agentMaxClimb = b.values[2];
    s.agentMaxSlope = b.values[3];
    s.cellSize = b.values[4];
    s.cellHeight = b.values[5];
    s.minRegionArea = b.values[6];
    return s;
}

}  // namespace

std::vector<uint8_t> EncodeNavMeshData(const NavMeshData& data) {
    const auto tileSize = static_cast<uint32_t>(data.tile.size());
    std::vector<uint8_t> out(sizeof(kMagic) + sizeof(kFormatVersion) + sizeof(data.sourceHash) + sizeof(SettingsBlock) +
                             sizeof(tileSize) + data.tile.size());
    uint8_t* p = out.data();
    p = Put(p, kMagic);
    p = Put(p, kFormatVersion);
    p = Put(p, data.sourceHash);
    p = Put(p, Pack(data.settings));
    p = Put(p, tileSize);
    // An empty tile may have a null data pointer, so the copy is skipped. DecodeNavMeshData
    // refuses such a block.
    if (tileSize) std::memcpy(p, data.tile.data(), tileSize);
    return out;
}

std::optional<NavMeshData> DecodeNavMeshData(const uint8_t* bytes, size_t size) {
    const uint8_t* p = bytes;
    const uint8_t* end = bytes + size;
    uint32_t magic = 0, version = 0, tileSize = 0;
    if (!Take(p, end, magic) || magic != kMagic) return std::nullopt;
    NavMeshData data;
    SettingsBlock settings{};
    if (!Take(p, end, version) || version != kFormatVersion) return std::nullopt;
    if (!Take(p, end, data.sourceHash) || !Take(p, end, settings) || !Take(p, end, tileSize)) return std::nullopt;
    // The tile must fill the rest exactly: with tileSize 100, both 99 and 101 remaining bytes are
    // refused, which catches truncated files and trailing data.
    if (static_cast<size_t>(end - p) != tileSize || tileSize == 0) return std::nullopt;
    data.settings = Unpack(settings);
    data.tile.assign(p, end);
    return data;
}

bool SaveNavMeshData(const NavMeshData& data, const std::filesystem::path& file) {
    std::error_code ec;
    // An error here is not examined, because a missing directory makes the open below fail, and
    // that is reported.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("navmesh: cannot write " + file.string());
        return false;
    }
    const std::vector<uint8_t> bytes = EncodeNavMeshData(data);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::optional<NavMeshData> LoadNavMeshData(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // A file that cannot be opened is no error worth logging, unlike one whose content fails to
    // decode.
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto data = DecodeNavMeshData(bytes.data(), bytes.size());
    if (!data) Log::Error("navmesh: " + file.string() + " is not a baked navigation mesh");
    return data;
}

std::optional<NavMeshData> LoadBakedNavMesh(std::string_view resourcePath) {
    const auto file = Resources::Locate(resourcePath, {".bin"});
    if (!file) return std::nullopt;
    return LoadNavMeshData(*file);
}

}  // namespace engine
