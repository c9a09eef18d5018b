#pragma once
// Reads a content picture as RGBA8, with the same decoder the interface uses.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace media_test {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // rows from the top
    bool ok() const { return width > 0 && height > 0; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4]; }
};

Pixels ReadPng(const std::filesystem::path& file);

}  // namespace media_test
