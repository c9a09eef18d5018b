/*
 * Copies the pictures that a skin's attachments draw into one atlas texture and builds a new skin
 * whose regions point into it. It walks the source skin twice: the first pass gathers the distinct
 * source rectangles, which are then packed and copied, and the second looks each rectangle up
 * again to learn where it went. When a picture is empty or does not fit, it returns with the error
 * set before a texture is added or updated.
 */
#include "engine/anim/skeleton2d/skin_repack.h"

#include <algorithm>
#include <map>

namespace engine::skeleton2d {
namespace {
struct Source {
    TextureId texture = kNoTexture;
    int x = 0, y = 0, width = 0, height = 0;
    int packedX = 0, packedY = 0;
    bool operator<(const Source& o) const {
        // The packed position stays out of the order, so a Source made afresh from the same region
        // still finds its entry after packing.
        return std::tie(texture, x, y, width, height) < std::tie(o.texture, o.x, o.y, o.width, o.height);
    }
};

Source SourceOf(const TextureRegion& region) {
    Source s;
    s.texture = region.Resolve();
    const PixelImage* image = TextureImage(s.texture);
    if (!image) return s;
    // A region without a positive size means the whole image. One that starts at or past the right
    // or bottom edge comes out empty, which RepackSkin reports as an error.
    if (region.width > 0 && region.height > 0) {
        s.x = std::clamp(region.x, 0, image->width);
        s.y = std::clamp(region.y, 0, image->height);
        s.width = std::min(region.width, image->width - s.x);
        s.height = std::min(region.height, image->height - s.y);
    } else {
        s.width = image->width;
        s.height = image->height;
    }
    return s;
}

// Shelves, tallest first. Returns the used size, or zero when something does not fit.
glm::ivec2 Pack(std::vector<Source*>& items, const RepackOptions& o) {
    std::sort(items.begin(), items.end(), [](const Source* a, const Source* b) { return a->height > b->height; });
    int x = o.padding, y = o.padding, shelf = 0, usedW = 0;
    for (Source* s : items) {
        if (s->width + 2 * o.padding > o.maxSize || s->height + 2 * o.padding > o.maxSize) return {0, 0};
        // The first item on a shelf is its tallest, so the next shelf starts below that. With
        // maxSize 64 and padding 2, a 30x20 picture lands at (2, 2); a 30x10 one would need 34 +
        // 30 + 2 = 66, so it opens a shelf at (2, 24), and the used size is 34 x 36.
        if (x + s->width + o.padding > o.maxSize) {
            x = o.padding;
            y += shelf + o.padding;
            shelf = 0;
        }
        if (y + s->height + o.padding > o.maxSize) return {0, 0};
        s->packedX = x;
        s->packedY = y;
        x += s->width + o.padding;
        shelf = std::max(shelf, s->height);
        usedW = std::max(usedW, x);
    }
    return {usedW, y + shelf + o.padding};
}
}  // namespace

RepackResult RepackSkin(const Skin& source, std::string name, const RepackOptions& options, TextureId reuse) {
    RepackResult result;
    std::map<Source, Source> sources;  // key: where a picture comes from; value: where it goes
    for (const auto& [slot, entries] : source.slots())
        for (const auto& [attName, a] : entries) {
            if (!a->renders()) continue;
            const Source s = SourceOf(a->region);
            if (s.width <= 0 || s.height <= 0) {
                result.error = "attachment \"" + attName + "\" has no picture to pack";
                return result;
            }
            sources.emplace(s, s);
        }
    std::vector<Source*> items;
    // Pack sorts these pointers and writes the positions through them into the map's values; the
    // map itself keeps its order and its nodes stay put.
    for (auto& [key, s] : sources) items.push_back(&s);
    // Pack would return width 0 for an empty list, which reads as a failure, so a skin with
    // nothing to draw gets a 1 x 1 atlas.
    const glm::ivec2 size = items.empty() ? glm::ivec2(1, 1) : Pack(items, options);
    if (size.x <= 0) {
        result.error = "the pictures do not fit in " + std::to_string(options.maxSize) + " x " +
                       std::to_string(options.maxSize) + " pixels";
        return result;
    }
    PixelImage atlas;
    atlas.width = size.x;
    atlas.height = size.y;
    atlas.rgba.assign(static_cast<size_t>(size.x) * static_cast<size_t>(size.y) * 4, 0);
    for (const auto& [key, s] : sources) {
        const PixelImage* from = TextureImage(key.texture);
        for (int row = 0; row < s.height; ++row) {
            const uint8_t* src = from->rgba.data() + (static_cast<size_t>(key.y + row) * static_cast<size_t>(from->width) +
                                                      static_cast<size_t>(key.x)) * 4;
            uint8_t* dst = atlas.rgba.data() + (static_cast<size_t>(s.packedY + row) * static_cast<size_t>(size.x) +
                                                static_cast<size_t>(s.packedX)) * 4;
            std::copy_n(src, static_cast<size_t>(s.width) * 4, dst);
        }
    }
    if (reuse != kNoTexture && TextureImage(reuse)) {
        UpdateTexture(reuse, std::move(atlas));
        result.texture = reuse;
    } else {
        result.texture = AddTexture(std::move(atlas));
    }
    result.width = size.x;
    result.height = size.y;
    result.skin = std::make_shared<Skin>(std::move(name));
    for (const auto& [slot, entries] : source.slots())
        for (const auto& [attName, a] : entries) {
            if (!a->renders()) {
                result.skin->SetAttachment(slot, attName, a);
                continue;
            }
            const Source& placed = sources.at(SourceOf(a->region));
            // The source skin shares its attachments as const, so the region is changed on a copy.
            auto copy = std::make_shared<Attachment>(*a);
            copy->region = TextureRegion{};
            copy->region.texture = result.texture;
            copy->region.x = placed.packedX;
            copy->region.y = placed.packedY;
            copy->region.width = placed.width;
            copy->region.height = placed.height;
            result.skin->SetAttachment(slot, attName, std::move(copy));
        }
    return result;
}

}  // namespace engine::skeleton2d
