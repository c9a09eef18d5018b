// Layer names and the collision matrix, from content.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/physics/physics.h"
#include "engine/physics/register.h"

namespace engine {
namespace {
// "*" stands for every layer.
std::vector<int> LayersNamed(const std::string& name) {
    std::vector<int> out;
    if (name == "*") {
        for (int i = 0; i < Layers::kCount; ++i) out.push_back(i);
    } else if (int l = Layers::NameToLayer(name); l >= 0) {
        out.push_back(l);
    }
    return out;
}
}  // namespace

bool LoadLayerSettings(std::string_view path) {
    const std::shared_ptr<const Json> doc = Resources::LoadJson(path);
    if (!doc || !doc->is_object()) {
        Log::Error("physics: no layer settings at " + std::string(path));
        return false;
    }
    try {
        if (doc->contains("layers")) {
            for (const Json& entry : doc->at("layers")) {
                const int index = entry.at("index").get<int>();
                if (index < 0 || index >= Layers::kCount) {
                    Log::Error("physics: layer index out of range in " + std::string(path));
                    continue;
                }
                Layers::SetName(index, entry.at("name").get<std::string>());
            }
        }
        Physics::ResetLayerCollisions();
        if (doc->contains("ignore")) {
            for (const Json& pair : doc->at("ignore")) {
                const std::string a = pair.at(0).get<std::string>(), b = pair.at(1).get<std::string>();
                const std::vector<int> as = LayersNamed(a), bs = LayersNamed(b);
                if (as.empty() || bs.empty()) Log::Error("physics: unknown layer in ignore pair " + a + " / " + b);
                for (int x : as)
                    for (int y : bs) Physics::IgnoreLayerCollision(x, y);
            }
        }
    } catch (const std::exception& e) {
        Log::Error("physics: bad layer settings " + std::string(path) + ": " + e.what());
        return false;
    }
    return true;
}

}  // namespace engine
