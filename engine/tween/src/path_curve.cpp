/*
 * Turns a fraction of a path's length into a point, so that long and short segments are travelled
 * at about the same speed. MeasurePath must run first with the same points and type: PathPoint
 * searches the running lengths it leaves in `distance` to find the segment, then interpolates
 * inside it.
 */
#include "path_curve.h"

#include <algorithm>

namespace engine::tween_detail {
namespace {

// Curve length is summed over this many straight chords, so it comes out slightly short; more
// samples cost more evaluations per segment.
constexpr int kSamplesPerSegment = 16;

// Uniform Catmull-Rom through p1..p2, the ends repeated so the curve starts and stops on them.
glm::vec3 CatmullRom(const std::vector<glm::vec3>& p, size_t segment, float u) {
    const size_t last = p.size() - 1;
    const glm::vec3& p0 = p[segment == 0 ? 0 : segment - 1];
    const glm::vec3& p1 = p[segment];
    const glm::vec3& p2 = p[std::min(segment + 1, last)];
    const glm::vec3& p3 = p[std::min(segment + 2, last)];
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

// `segment` must be below the last index, since the linear case reads the point after it.
glm::vec3 SegmentPoint(const std::vector<glm::vec3>& p, PathType type, size_t segment, float u) {
    if (type == PathType::CatmullRom) return CatmullRom(p, segment, u);
    return p[segment] + (p[segment + 1] - p[segment]) * u;
}

}  // namespace

// Leaves one entry per point, never decreasing, which the binary search in PathPoint relies on.
void MeasurePath(const std::vector<glm::vec3>& points, PathType type, std::vector<float>& distance) {
    distance.clear();
    if (points.empty()) return;
    distance.push_back(0.0f);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        float length = 0.0f;
        if (type == PathType::Linear) {
            length = glm::length(points[i + 1] - points[i]);
        } else {
            glm::vec3 previous = points[i];
            for (int k = 1; k <= kSamplesPerSegment; ++k) {
                const glm::vec3 q = CatmullRom(points, i, static_cast<float>(k) / kSamplesPerSegment);
                length += glm::length(q - previous);
                previous = q;
            }
        }
        distance.push_back(distance.back() + length);
    }
}

glm::vec3 PathPoint(const std::vector<glm::vec3>& points, const std::vector<float>& distance, PathType type,
                    float fraction) {
    if (points.empty()) return glm::vec3(0.0f);
    if (points.size() == 1 || fraction <= 0.0f) return points.front();
    if (fraction >= 1.0f) return points.back();
    const float total = distance.back();
    // All points coincide, so there is no length to divide up.
    if (total <= 0.0f) return points.back();
    const float d = fraction * total;
    // First point whose distance is beyond d: the segment ends there.
    const auto it = std::upper_bound(distance.begin(), distance.end(), d);
    // With distances 0, 2, 6 and fraction 0.5, d is 3: the search stops at index 2, so segment 1
    // is used with u = (3 - 2) / 4 = 0.25. The cap covers d rounding up to the total, where the
    // search finds nothing. `end` is at least 1 because distance[0] is 0 and never beyond d.
    const size_t end = std::min(static_cast<size_t>(it - distance.begin()), points.size() - 1);
    const size_t segment = end - 1;
    const float span = distance[end] - distance[segment];
    // Zero span can occur in the capped case when the last points coincide.
    const float u = span > 0.0f ? (d - distance[segment]) / span : 1.0f;
    return SegmentPoint(points, type, segment, u);
}

}  // namespace engine::tween_detail
