/*
 * Maps layer numbers from 0 to kCount - 1 to names and back, and builds bit masks from names.
 * Reads use the running engine's table once SetName has made one, else a shared built-in table.
 */
#include "engine/core/layers.h"

#include "engine/core/engine.h"

namespace engine {
namespace {
using LayerNames = std::array<std::string, Layers::kCount>;
LayerNames BuiltInNames() {
    LayerNames a;
    a[0] = "Default";
    a[1] = "TransparentFX";
    a[2] = "Ignore Raycast";
    a[4] = "Water";
    a[5] = "UI";
    return a;
}
// The running engine's names (its game names the rest); with no engine, the built-in ones.
struct EngineLayerNames {
    LayerNames names = BuiltInNames();
};
const LayerNames& names() {
    static const LayerNames kBuiltIn = BuiltInNames();
    const EngineLayerNames* n = EngineLocalIfMade<EngineLayerNames>();
    return n ? n->names : kBuiltIn;
}
}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 in the built-in table.
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names()[i] == name) return i;
    return -1;
}

const std::string& Layers::LayerToName(int layer) {
    static const std::string kNone;
    return (layer >= 0 && layer < kCount) ? names()[layer] : kNone;
}

void Layers::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < kCount) EngineLocal<EngineLayerNames>().names[layer] = std::move(name);
}

uint32_t Layers::Mask(std::initializer_list<std::string_view> list) {
    uint32_t mask = 0;
    // Unknown names add no bit. With the built-in names, Default and UI give 1 | 32 = 33.
    for (std::string_view n : list)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

}  // namespace engine
