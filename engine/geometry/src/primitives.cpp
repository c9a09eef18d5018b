/*
 * Builds vertex, normal, texture and index data for simple solids. Flat faces come from Quad,
 * round sides from Revolve, which sweeps a bottom-to-top profile around Y, and flat round ends
 * from Disc. The public makers prepare corners or profiles and hand them to these helpers, which
 * append to the mesh and offset their indices by the vertices already there. MakePrimitive picks a
 * maker by name.
 */
#include "engine/geometry/primitives.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {
constexpr float kPi = glm::pi<float>();

// Appends a parallelogram with corner o and edges u and v; texture coordinates run along the same
// edges. It has four vertices of its own, so neighbouring quads can meet with different normals.
void Quad(MeshData& m, glm::vec3 o, glm::vec3 u, glm::vec3 v, glm::vec3 n) {
    const uint32_t b = static_cast<uint32_t>(m.positions.size());
    const glm::vec3 corners[4] = {o, o + u, o + u + v, o + v};
    const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) {
        m.positions.push_back(corners[i]);
        m.normals.push_back(n);
        m.uvs.push_back(uv[i]);
    }
    // Counter-clockwise seen from the side the normal points to.
    if (glm::dot(glm::cross(u, v), n) >= 0)
        m.indices.insert(m.indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
    else
        m.indices.insert(m.indices.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
}

// A surface of revolution around Y from a profile of (radius, y, normal radius, normal y).
struct ProfilePoint {
    float r, y, nr, ny;
};
MeshData Revolve(const std::vector<ProfilePoint>& profile, int segments) {
    MeshData m;
    // Fewer than three segments enclose no volume.
    segments = std::max(3, segments);
    for (size_t p = 0; p < profile.size(); ++p) {
        // One vertex more than there are segments: the last lies where the first does but has u =
        // 1 instead of 0, so the texture closes without running backwards across the final
        // segment.
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const float c = std::cos(a), sn = std::sin(a);
            m.positions.push_back({profile[p].r * c, profile[p].y, profile[p].r * sn});
            glm::vec3 n{profile[p].nr * c, profile[p].ny, profile[p].nr * sn};
            const float len = glm::length(n);
            m.normals.push_back(len > 0 ? n / len : glm::vec3(0, profile[p].ny >= 0 ? 1 : -1, 0));
            // The second coordinate follows the row number, not the height, so rows are evenly
            // spaced in the texture even where the profile is not.
            m.uvs.push_back({static_cast<float>(s) / static_cast<float>(segments),
                             static_cast<float>(p) / static_cast<float>(std::max<size_t>(1, profile.size() - 1))});
        }
    }
    const uint32_t row = static_cast<uint32_t>(segments + 1);
    for (uint32_t p = 0; p + 1 < profile.size(); ++p) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // Corners of one cell: a and b on the lower row, c and d above them. With 16 segments
            // a row holds 17 vertices, so cell 2 of strip 1 has a = 19, b = 20, c = 36 and d = 37.
            const uint32_t a = p * row + s, b = a + 1, c = a + row, d = c + 1;
            // Profile goes bottom to top; this winding faces outward. At a pole (radius 0) one of
            // the two triangles has no area; leaving it out spares collision a degenerate face.
            if (profile[p].r != 0.0f) m.indices.insert(m.indices.end(), {a, c, b});
            if (profile[p + 1].r != 0.0f) m.indices.insert(m.indices.end(), {b, c, d});
        }
    }
    return m;
}

// Adds a triangle fan with its own centre and rim. The rim is not shared with a side wall, because
// the cap's normal points straight up or down and the edge has to stay sharp. Segments are used
// unclamped, so callers pass the same clamped count that Revolve uses.
void Disc(MeshData& m, float radius, float y, bool up, int segments) {
    const uint32_t centre = static_cast<uint32_t>(m.positions.size());
    const glm::vec3 n(0, up ? 1 : -1, 0);
    m.positions.push_back({0, y, 0});
    m.normals.push_back(n);
    m.uvs.push_back({0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        m.positions.push_back({radius * std::cos(a), y, radius * std::sin(a)});
        m.normals.push_back(n);
        // Seen from below, +Z is down the picture.
        m.uvs.push_back({0.5f + 0.5f * std::cos(a), 0.5f + (up ? 0.5f : -0.5f) * std::sin(a)});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        const uint32_t a = centre + 1 + s, b = a + 1;
        // The two orders mirror each other so that the face looks the way its normal points.
        if (up)
            m.indices.insert(m.indices.end(), {centre, b, a});
        else
            m.indices.insert(m.indices.end(), {centre, a, b});
    }
}
}  // namespace

// Texture coordinates read the right way round from outside each face: u to the viewer's right,
// v up (for the top, up is +Z, the way the game camera looks), in this world where +X is right of
// +Z forward.
MeshData MakeBox(glm::vec3 size) {
    MeshData m;
    // Six separate quads make 24 vertices and 36 indices; corners are repeated so that each face
    // keeps a flat normal.
    const glm::vec3 h = size * 0.5f;
    Quad(m, {h.x, -h.y, h.z}, {-size.x, 0, 0}, {0, size.y, 0}, {0, 0, 1});    // +Z
    Quad(m, {-h.x, -h.y, -h.z}, {size.x, 0, 0}, {0, size.y, 0}, {0, 0, -1});  // -Z
    Quad(m, {h.x, -h.y, -h.z}, {0, 0, size.z}, {0, size.y, 0}, {1, 0, 0});    // +X
    Quad(m, {-h.x, -h.y, h.z}, {0, 0, -size.z}, {0, size.y, 0}, {-1, 0, 0});  // -X
    Quad(m, {-h.x, h.y, -h.z}, {size.x, 0, 0}, {0, 0, size.z}, {0, 1, 0});    // +Y
    Quad(m, {-h.x, -h.y, h.z}, {size.x, 0, 0}, {0, 0, -size.z}, {0, -1, 0});  // -Y
    return m;
}

MeshData MakePlane(glm::vec2 size, int subdivisions) {
    MeshData m;
    // At least one cell per side. Cells share no vertices and each spans the whole 0 to 1 texture
    // square, so 4 subdivisions give 16 cells and 64 vertices.
    const int n = std::max(1, subdivisions);
    const float dx = size.x / static_cast<float>(n), dz = size.y / static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            Quad(m, {-size.x / 2 + static_cast<float>(i) * dx, 0, -size.y / 2 + static_cast<float>(j) * dz},
                 {dx, 0, 0}, {0, 0, dz}, {0, 1, 0});
    return m;
}

MeshData MakeSphere(float radius, int segments, int rings) {
    rings = std::max(2, rings);
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= rings; ++r) {
        // Runs from -90 to +90 degrees, bottom pole to top pole, as Revolve expects. The default
        // 10 rings give 11 profile rows, with the equator at row 5.
        const float a = -kPi / 2 + kPi * static_cast<float>(r) / static_cast<float>(rings);
        // The cosine of a rounded quarter turn is not exactly 0, and Revolve compares the radius
        // with 0 exactly to leave out the empty triangles.
        const bool pole = r == 0 || r == rings;  // exactly on the axis, not a hair off it
        profile.push_back({pole ? 0.0f : radius * std::cos(a), radius * std::sin(a), pole ? 0.0f : std::cos(a), std::sin(a)});
    }
    return Revolve(profile, segments);
}

MeshData MakeCapsule(float radius, float height, int segments, int capRings) {
    capRings = std::max(1, capRings);
    // Distance from the centre to each cap's equator: radius 0.5 and height 2 give 0.5. A height
    // below the diameter is held at 0, which leaves a sphere-like shape of the full radius.
    const float half = std::max(0.0f, height / 2 - radius);
    std::vector<ProfilePoint> profile;
    for (int r = 0; r <= capRings; ++r) {
        const float a = -kPi / 2 + (kPi / 2) * static_cast<float>(r) / static_cast<float>(capRings);
        const bool pole = r == 0;
        profile.push_back({pole ? 0.0f : radius * std::cos(a), -half + radius * std::sin(a), pole ? 0.0f : std::cos(a), std::sin(a)});
    }
    // The second cap starts with its own equator row; the strip between the two equator rows forms
    // the straight wall.
    for (int r = 0; r <= capRings; ++r) {
        const float a = (kPi / 2) * static_cast<float>(r) / static_cast<float>(capRings);
        const bool pole = r == capRings;
        profile.push_back({pole ? 0.0f : radius * std::cos(a), half + radius * std::sin(a), pole ? 0.0f : std::cos(a), std::sin(a)});
    }
    return Revolve(profile, segments);
}

MeshData MakeCylinder(float radius, float height, int segments) {
    // Clamped here as well as in Revolve, because Disc takes the number as given and the rims must
    // match the wall.
    segments = std::max(3, segments);
    MeshData m = Revolve({{radius, -height / 2, 1, 0}, {radius, height / 2, 1, 0}}, segments);
    Disc(m, radius, height / 2, true, segments);
    Disc(m, radius, -height / 2, false, segments);
    return m;
}

MeshData MakeCone(float radius, float height, int segments) {
    segments = std::max(3, segments);
    // The side's normal leans up by the slope.
    const float ny = radius / std::max(1e-6f, height);
    // The tip keeps the slanted normal, so its row has a separate normal per segment although all
    // its points coincide.
    MeshData m = Revolve({{radius, -height / 2, 1, ny}, {0, height / 2, 1, ny}}, segments);
    Disc(m, radius, -height / 2, false, segments);
    return m;
}

// Names are matched exactly, and an unknown one gives an empty result. Round shapes take their
// radius from half of x and ignore z: a sphere of size (2, 5, 7) has radius 1.
std::optional<MeshData> MakePrimitive(std::string_view name, glm::vec3 size) {
    if (name == "box" || name == "cube") return MakeBox(size);
    if (name == "plane") return MakePlane({size.x, size.z});
    if (name == "sphere") return MakeSphere(size.x / 2);
    if (name == "capsule") return MakeCapsule(size.x / 2, size.y);
    if (name == "cylinder") return MakeCylinder(size.x / 2, size.y);
    if (name == "cone") return MakeCone(size.x / 2, size.y);
    return std::nullopt;
}

}  // namespace engine
