/*
 * Decodes a picture to four channels whatever the file stores, and copies the pixels out before
 * freeing the decoder's buffer; a failed read gives an empty Pixels.
 */
#include "png_pixels.h"

#include <stb_image.h>

namespace media_test {

Pixels ReadPng(const std::filesystem::path& file) {
    Pixels p;
    int n = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &p.width, &p.height, &n, 4);
    if (!data) return {};
    p.rgba.assign(data, data + static_cast<size_t>(p.width) * static_cast<size_t>(p.height) * 4);
    stbi_image_free(data);
    return p;
}

}  // namespace media_test
