/*
 * Makes the module's plain meshes and its round white pictures in code, so no content files are
 * needed. A picture function hands Made a slot, a size and a falloff curve; Made returns the id
 * kept for the running engine, or on first use has Radial turn the curve into pixels and register
 * them. Meshes are process-wide statics, while texture ids are kept per engine.
 */
#include "builtin_assets.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/engine.h"
#include "engine/geometry/primitives.h"

namespace engine::builtin {
namespace {
std::shared_ptr<const MeshData> MakeQuad() {
    auto m = std::make_shared<MeshData>();
    m->positions = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
    m->normals.assign(4, glm::vec3(0, 0, -1));
    m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    m->indices = {0, 1, 2, 0, 2, 3};
    return m;
}

// Alpha from the distance to the centre (0 at the centre, 1 at the rim), white pixels.
TextureId Radial(int size, const std::function<float(float)>& alphaAt) {
    PixelImage image;
    image.width = image.height = size;
    image.rgba.resize(static_cast<size_t>(size) * static_cast<size_t>(size) * 4);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples at the pixel's centre and maps it to -1..1, so the picture is symmetric: at
            // size 32 the first column gives -0.96875 and the last 0.96875. Corners lie past a
            // radius of 1, so a curve has to reach 0 by then or the square's corners show.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float a = std::clamp(alphaAt(std::sqrt(dx * dx + dy * dy)), 0.0f, 1.0f);
            uint8_t* p = &image.rgba[(static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)) * 4];
            p[0] = p[1] = p[2] = 255;
            // Rounds rather than truncates: an alpha of 0.5 is 127.5 and becomes 128.
            p[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
        }
    return AddTexture(std::move(image));
}

// An S-curve from 0 at e0 to 1 at e1, flat at both ends; Smooth(0.5, 1, 0.75) has t = 0.5 and
// gives 0.5. The edges must differ, as their distance is the divisor.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
}  // namespace

// The built-in meshes never change, so one copy serves every engine.
const std::shared_ptr<const MeshData>& Quad() {
    static const std::shared_ptr<const MeshData> quad = MakeQuad();
    return quad;
}

const std::shared_ptr<const MeshData>& GroundQuad() {
    static const std::shared_ptr<const MeshData> quad = std::make_shared<const MeshData>(MakePlane({1, 1}, 1));
    return quad;
}

namespace {
// Ids of the running engine's store, made on first use.
struct BuiltinTextures {
    TextureId softDisc = kNoTexture, ring = kNoTexture, disc = kNoTexture, dot = kNoTexture;
};
// The member pointer picks which id to fill, and the reference writes the new id back into the
// engine's own struct.
TextureId Made(TextureId BuiltinTextures::*slot, int size, float (*alphaAt)(float)) {
    TextureId& id = EngineLocal<BuiltinTextures>().*slot;
    if (id == kNoTexture) id = Radial(size, alphaAt);
    return id;
}
}  // namespace

TextureId SoftDisc() {
    return Made(&BuiltinTextures::softDisc, 64, [](float r) { return 1.0f - Smooth(0.35f, 1.0f, r); });
}

TextureId Ring() {
    // A rising edge times a falling one: nothing inside 0.78, full from 0.86 to 0.94, nothing
    // again at the rim.
    return Made(&BuiltinTextures::ring, 128, [](float r) { return Smooth(0.78f, 0.86f, r) * (1.0f - Smooth(0.94f, 1.0f, r)); });
}

TextureId Disc() {
    return Made(&BuiltinTextures::disc, 32, [](float r) { return 1.0f - Smooth(0.86f, 0.98f, r); });
}

TextureId Dot() {
    return Made(&BuiltinTextures::dot, 32, [](float r) { return 1.0f - Smooth(0.5f, 1.0f, r); });
}

}  // namespace engine::builtin
