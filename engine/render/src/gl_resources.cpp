/*
 * Keeps GL copies of meshes and textures, meshes under their source address and textures under
 * their id. In both caches Get finds or creates the entry, uploads when there is no usable copy
 * and returns what the caller needs to draw, while Collect removes entries whose source has gone.
 * The destructors call GL, so the context must still be current when a cache dies. Uploading
 * changes GL bindings: a mesh upload ends with no VAO bound, and a texture upload leaves that
 * texture bound to the active unit, while a cache hit binds nothing.
 */
#include "gl_resources.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
// Resetting the struct zeroes vao, the field Get tests to decide whether an upload is due, so a
// released entry can be filled again in place.
void Release(GpuMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertexBuffer);
    glDeleteBuffers(1, &m.indexBuffer);
    m = GpuMesh{};
}

void Upload(GpuMesh& gpu, const MeshData& source) {
    // Every triangle its own vertices: the faceted low-poly look needs no smoothing.
    const MeshData flat = source.Flattened();
    // Eight floats per vertex, interleaved as position, normal, uv. One triangle takes 3 * 8 = 24
    // floats, or 96 bytes.
    std::vector<float> vertices;
    vertices.reserve(flat.positions.size() * 8);
    for (size_t i = 0; i < flat.positions.size(); ++i) {
        const glm::vec3 p = flat.positions[i];
        // A mesh without normals or uvs still fills all eight slots, since a shorter vertex would
        // shift every one after it.
        const glm::vec3 n = i < flat.normals.size() ? flat.normals[i] : glm::vec3(0, 1, 0);
        const glm::vec2 uv = i < flat.uvs.size() ? flat.uvs[i] : glm::vec2(0);
        vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
    }
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    // The VAO has to be bound first, because it records the attribute setup and the index buffer
    // binding that follow.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    // 32 bytes from one vertex to the next, with the normal at byte 12 and the uv at byte 24.
    // These must match the order of the insert above.
    const GLsizei stride = 8 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(6 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(flat.indices.size() * sizeof(uint32_t)),
                 flat.indices.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<GLsizei>(flat.indices.size());
    // Unbinding here keeps a later index buffer bind from replacing the one stored in this VAO.
    glBindVertexArray(0);
}
}  // namespace

GpuMeshCache::~GpuMeshCache() {
    for (auto& [key, m] : meshes_) Release(m);
}

const GpuMesh& GpuMeshCache::Get(const std::shared_ptr<const MeshData>& mesh) {
    // A missing key creates an empty entry with vao 0, which then takes the upload path below. The
    // mesh must not be null, as an upload dereferences it. The returned reference stays valid
    // while other meshes are added, until Collect erases the entry.
    GpuMesh& gpu = meshes_[mesh.get()];
    // The same address may hold a new mesh once the old one is gone.
    if (gpu.vao && gpu.source.lock() != mesh) Release(gpu);
    if (!gpu.vao) {
        Upload(gpu, *mesh);
        // Held weakly, so the cache does not keep a mesh alive and Collect can see when it has
        // expired.
        gpu.source = mesh;
    }
    return gpu;
}

void GpuMeshCache::Collect() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.source.expired()) {
            Release(it->second);
            // erase returns the next entry, so the iterator advances by hand only when nothing was
            // removed.
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
}

GpuTextureCache::~GpuTextureCache() {
    if (white_) glDeleteTextures(1, &white_);
    for (auto& [id, e] : textures_) glDeleteTextures(1, &e.name);
}

GLuint GpuTextureCache::Get(TextureId id, bool* alphaOnly) {
    if (alphaOnly) *alphaOnly = false;
    const TextureSource source = TextureSourceOf(id);
    // Nothing to upload: all such ids share one white texel, created on first need. White leaves a
    // tint unchanged when multiplied, and alphaOnly stays false because the texel is RGBA.
    if (!source.pixels || source.width <= 0 || source.height <= 0) {
        if (!white_) {
            const uint8_t pixel[4] = {255, 255, 255, 255};
            glGenTextures(1, &white_);
            glBindTexture(GL_TEXTURE_2D, white_);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        return white_;
    }
    const bool alpha = source.format == PixelFormat::Alpha8;
    if (alphaOnly) *alphaOnly = alpha;
    Entry& e = textures_[id];
    const uint64_t version = TextureVersion(id);
    if (e.name && e.version == version) return e.name;
    // New storage is needed only for a first upload or a change of size or format. Going from
    // 64x64 to 128x64 reallocates, while new pixels at the same size overwrite the old ones.
    const bool fresh = !e.name || e.width != source.width || e.height != source.height || e.format != source.format;
    if (!e.name) glGenTextures(1, &e.name);
    e.version = version;
    e.width = source.width;
    e.height = source.height;
    e.format = source.format;
    glBindTexture(GL_TEXTURE_2D, e.name);
    // Rows are tightly packed. With GL's default alignment of 4, an Alpha8 image 5 pixels wide
    // would be read as 8 bytes per row and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = alpha ? GL_RED : GL_RGBA;
    const size_t row = static_cast<size_t>(source.width) * (alpha ? 1 : 4);
    const uint8_t* pixels = source.pixels;
    std::vector<uint8_t> flipped;
    if (!source.vFromTop) {
        // Images keep rows from the top; GL's v runs from the bottom, so uv (0,0) is the bottom left.
        flipped.resize(row * static_cast<size_t>(source.height));
        // With height 4, source row 0 lands in row 3 and row 1 in row 2.
        for (int y = 0; y < source.height; ++y)
            std::copy_n(source.pixels + static_cast<size_t>(y) * row, row,
                        flipped.data() + static_cast<size_t>(source.height - 1 - y) * row);
        pixels = flipped.data();
    }
    if (fresh)
        glTexImage2D(GL_TEXTURE_2D, 0, alpha ? GL_R8 : GL_RGBA8, source.width, source.height, 0, format, GL_UNSIGNED_BYTE,
                     pixels);
    else
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, source.width, source.height, format, GL_UNSIGNED_BYTE, pixels);
    // The smaller levels are derived from the base level, so they are rebuilt after each upload,
    // partial or full.
    if (source.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint minify = !source.smooth ? GL_NEAREST : source.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, source.smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return e.name;
}

void GpuTextureCache::Collect() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // Version 0 marks a released texture here; its GL name is deleted before the entry that
        // holds it is erased.
        if (TextureVersion(it->first) == 0) {
            glDeleteTextures(1, &it->second.name);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
