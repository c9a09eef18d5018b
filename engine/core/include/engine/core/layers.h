#pragma once
// 32 named layers. Built-in names fill the low slots; content names the rest.
#include <array>
#include <string>
#include <string_view>

namespace engine {

namespace Layers {
constexpr int kCount = 32;
// -1 when no layer has that name.
int NameToLayer(std::string_view name);
const std::string& LayerToName(int layer);
void SetName(int layer, std::string name);
// Bit mask of the named layers; unknown names add nothing.
uint32_t Mask(std::initializer_list<std::string_view> names);
}  // namespace Layers

}  // namespace engine
