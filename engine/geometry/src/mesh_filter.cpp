/*
 * Turns a mesh description, either a primitive name with a size or a document path, into shared
 * read-only mesh data. MeshFilter::data() compares its fields with those it last built from and,
 * when they differ, asks SharedPrimitive or LoadMesh. Both go through one cache per engine and
 * build or parse only when no live mesh is found under the key.
 */
#include "engine/geometry/mesh_filter.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/geometry/primitives.h"

namespace engine {
namespace {
// The running engine's meshes by file path or primitive key, while someone holds them.
struct MeshCache {
    std::map<std::string, std::weak_ptr<const MeshData>, std::less<>> meshes;
};
std::map<std::string, std::weak_ptr<const MeshData>, std::less<>>& meshCache() { return EngineLocal<MeshCache>().meshes; }

// The weak entry does not keep a mesh alive; one that has expired is rebuilt and overwritten. A
// failed make stores nothing, so the next call tries again.
std::shared_ptr<const MeshData> Cached(const std::string& key, const std::function<std::optional<MeshData>()>& make) {
    auto& cache = meshCache();
    if (auto it = cache.find(key); it != cache.end())
        if (auto alive = it->second.lock()) return alive;
    auto made = make();
    if (!made) return nullptr;
    auto shared = std::make_shared<const MeshData>(std::move(*made));
    cache[key] = shared;
    return shared;
}

std::optional<MeshData> ParseMesh(const Json& j, std::string_view path) {
    MeshData m;
    // A missing key passes and leaves its list empty, while an entry of the wrong length or type
    // fails the whole document.
    auto readVecs = [&](const char* key, auto& out, int n) -> bool {
        auto it = j.find(key);
        if (it == j.end()) return true;
        if (!it->is_array()) return false;
        for (const auto& v : *it) {
            if (!v.is_array() || static_cast<int>(v.size()) != n) return false;
            typename std::decay_t<decltype(out)>::value_type x{};
            for (int k = 0; k < n; ++k) {
                if (!v[k].is_number()) return false;
                x[k] = v[k].template get<float>();
            }
            out.push_back(x);
        }
        return true;
    };
    bool ok = readVecs("positions", m.positions, 3) && readVecs("normals", m.normals, 3) && readVecs("uvs", m.uvs, 2);
    if (auto it = j.find("indices"); ok && it != j.end() && it->is_array()) {
        for (const auto& i : *it) {
            // With 4 positions the highest index accepted is 3. Negative and fractional numbers
            // fail the unsigned test.
            if (!i.is_number_unsigned() || i.get<uint64_t>() >= m.positions.size()) {
                ok = false;
                break;
            }
            m.indices.push_back(i.get<uint32_t>());
        }
    }
    if (!ok || m.indices.size() % 3 != 0) {
        Log::Error("mesh document is malformed: " + std::string(path));
        return std::nullopt;
    }
    // Without normals the mesh is drawn flat-shaded, which is the look we want anyway.
    if (m.normals.size() != m.positions.size()) {
        // Normals that do not match the positions one to one cannot be assigned, so they are
        // dropped, and the uvs go with them.
        m.normals.clear();
        m.uvs.clear();
        m = m.Flattened();
    }
    return m;
}
}  // namespace

std::shared_ptr<const MeshData> SharedPrimitive(std::string_view name, glm::vec3 size) {
    // The prefix keeps primitive names apart from document paths. to_string writes six decimals,
    // so sizes that agree that far share a mesh.
    const std::string key = "primitive:" + std::string(name) + ":" + std::to_string(size.x) + "," +
                            std::to_string(size.y) + "," + std::to_string(size.z);
    return Cached(key, [&] { return MakePrimitive(name, size); });
}

std::shared_ptr<const MeshData> LoadMesh(std::string_view path) {
    return Cached("mesh:" + std::string(path), [&]() -> std::optional<MeshData> {
        auto doc = Resources::LoadJson(path);
        if (!doc) return std::nullopt;
        return ParseMesh(*doc, path);
    });
}

const std::shared_ptr<const MeshData>& MeshFilter::data() const {
    // A mesh set from code wins over the description fields, even if those change later.
    if (fromCode_ && data_) return data_;
    if (built_ && builtPrimitive_ == primitive && builtMesh_ == mesh && builtSize_ == size) return data_;
    // The description is recorded before loading, so one that fails is not loaded again on every
    // call, only after a field changes.
    built_ = true;
    fromCode_ = false;
    builtPrimitive_ = primitive;
    builtMesh_ = mesh;
    builtSize_ = size;
    data_ = primitive.empty() ? (mesh.empty() ? nullptr : LoadMesh(mesh)) : SharedPrimitive(primitive, size);
    // Counts rebuilds, so it also moves when the result is null.
    ++version_;
    if (!data_ && !failed_) {
        failed_ = true;
        Log::Error("mesh filter on " + gameObject()->name() + " names no mesh ('" + primitive + mesh + "')");
    }
    return data_;
}

void MeshFilter::SetData(std::shared_ptr<const MeshData> data) {
    data_ = std::move(data);
    fromCode_ = true;
    ++version_;
}

void RegisterGeometryComponents() { ComponentRegistry::Register<MeshFilter>("MeshFilter"); }

}  // namespace engine
