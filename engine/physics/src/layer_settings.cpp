// Layer names and the collision matrix, from content. The document is read in full before anything
// is applied, so a faulty one leaves the names and the matrix as they were.
#include <array>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/physics.h"
#include "engine/physics/register.h"

namespace engine {
namespace {
using Names = std::array<std::string, Layers::kCount>;

// "*" stands for every layer; -1 for an unknown name.
int Find(const Names& names, const std::string& name) {
    // Unnamed layers hold empty strings, so an empty name would match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < Layers::kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

bool Fail(std::string_view path, const std::string& why) {
    Log::Error("physics: layer settings " + std::string(path) + ": " + why + "; nothing applied");
    return false;
}
}  // namespace

bool LoadLayerSettings(std::string_view path) {
    const std::shared_ptr<const Json> doc = Resources::LoadJson(path);
    if (!doc || !doc->is_object()) return Fail(path, "missing or not an object");

    Names names;
    // Starts from the current names, so the document may name only some layers and still refer to
    // the others.
    for (int i = 0; i < Layers::kCount; ++i) names[static_cast<size_t>(i)] = Layers::LayerToName(i);
    std::vector<std::pair<int, int>> ignored;
    try {
        if (doc->contains("layers")) {
            for (const Json& entry : doc->at("layers")) {
                const int index = entry.at("index").get<int>();
                const std::string name = entry.at("name").get<std::string>();
                if (index < 0 || index >= Layers::kCount) return Fail(path, "layer index " + std::to_string(index) + " out of range");
                if (name.empty() || name == "*") return Fail(path, "layer " + std::to_string(index) + " has no usable name");
                // Searches the current names and the entries read so far. A name must be free at
                // this point, though a layer may be given its own name again.
                const int holder = Find(names, name);
                if (holder >= 0 && holder != index)
                    return Fail(path, "\"" + name + "\" names both layer " + std::to_string(holder) + " and " +
                                          std::to_string(index));
                names[static_cast<size_t>(index)] = name;
            }
        }
        // Read after the layers, so that pairs can use names this document introduces.
        if (doc->contains("ignore")) {
            for (const Json& pair : doc->at("ignore")) {
                if (!pair.is_array() || pair.size() != 2) return Fail(path, "an ignore entry is not a pair of names");
                const std::string a = pair.at(0).get<std::string>(), b = pair.at(1).get<std::string>();
                // -2 marks the wildcard, apart from the -1 of an unknown name, which fails.
                const int la = a == "*" ? -2 : Find(names, a), lb = b == "*" ? -2 : Find(names, b);
                if (la == -1 || lb == -1) return Fail(path, "unknown layer in ignore pair " + a + " / " + b);
                // Expands wildcards into single pairs: ["UI", "*"] with UI on layer 5 gives (5,
                // 0), (5, 1) and so on through every layer, 5 itself included.
                for (int x = 0; x < Layers::kCount; ++x) {
                    if (la != -2 && x != la) continue;
                    for (int y = 0; y < Layers::kCount; ++y)
                        if (lb == -2 || y == lb) ignored.emplace_back(x, y);
                }
            }
        }
    } catch (const std::exception& e) {
        // Missing keys and values of the wrong type throw from the JSON library and end here,
        // before anything is applied.
        return Fail(path, e.what());
    }

    // From here on nothing can be refused. Layers still without a name are left alone.
    for (int i = 0; i < Layers::kCount; ++i)
        if (!names[static_cast<size_t>(i)].empty()) Layers::SetName(i, names[static_cast<size_t>(i)]);
    // Earlier ignores are dropped first, so the matrix follows this document alone; without an
    // "ignore" list, every pair meets.
    Physics::ResetLayerCollisions();
    for (const auto& [x, y] : ignored) Physics::IgnoreLayerCollision(x, y);
    return true;
}

}  // namespace engine
