/*
 * Answers point, path and ray questions against the loaded navigation mesh. Each query fetches the
 * world through World(), snaps its input points to polygons with the area filter, then hands the
 * polygon references to Detour. Results are reset first, so a query that fails early leaves a
 * default result behind.
 */
#include "detour_glue.h"
#include "engine/nav/nav_mesh.h"
#include "nav_system_impl.h"

namespace engine {
namespace {

using nav_detail::ToFloats;
using nav_detail::ToVec;

// Building the pending surfaces first lets a query made before their Start see the mesh, at the
// price that this query may carry the whole build.
const nav_detail::NavWorld* World() {
    NavSystem* s = NavSystem::Current();
    if (!s) return nullptr;
    s->BuildPendingSurfaces();
    return s->hasMesh() ? &s->impl().world : nullptr;
}

// Snaps a path end onto the mesh: a box of a couple of metres around it.
constexpr glm::vec3 kEndExtents{2.0f, 4.0f, 2.0f};

}  // namespace

namespace NavMesh {

bool IsLoaded() { return World() != nullptr; }

bool SamplePosition(glm::vec3 point, float maxDistance, NavMeshHit& hit, int areaMask) {
    hit = {};
    const auto* w = World();
    if (!w || maxDistance < 0.0f) return false;
    const dtQueryFilter& filter = w->Filter(areaMask);
    glm::vec3 nearest;
    const dtPolyRef ref = w->Nearest(point, glm::vec3(maxDistance), filter, &nearest);
    if (!ref) return false;
    const float d = glm::distance(point, nearest);
    // The search covers a box, whose corners lie farther out than maxDistance: with 1, a point
    // offset by 0.9 in both x and z is 1.27 away and is rejected here.
    if (d > maxDistance) return false;
    hit.position = nearest;
    hit.distance = d;
    hit.normal = {0, 1, 0};
    hit.hit = true;
    return true;
}

// Returns false for a partial path too, but its corners and status are filled in, so callers that
// accept one must look at the status.
bool CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path, int areaMask) {
    path = {};
    const auto* w = World();
    if (!w) return false;
    const dtQueryFilter& filter = w->Filter(areaMask);
    glm::vec3 start, end;
    const dtPolyRef startRef = w->Nearest(from, kEndExtents, filter, &start);
    const dtPolyRef endRef = w->Nearest(to, kEndExtents, filter, &end);
    if (!startRef || !endRef) return false;
    float s[3], e[3];
    ToFloats(start, s);
    ToFloats(end, e);
    // A route longer than this buffer is cut short by Detour; its last polygon is then not endRef,
    // and it counts as partial.
    dtPolyRef polys[nav_detail::kMaxPathPolys];
    int npolys = 0;
    const dtStatus status = w->query()->findPath(startRef, endRef, s, e, &filter, polys, &npolys, nav_detail::kMaxPathPolys);
    if (dtStatusFailed(status) || npolys == 0) return false;
    // A partial path ends at the polygon nearest the goal: aim at the closest point on it.
    const bool partial = polys[npolys - 1] != endRef;
    if (partial) w->query()->closestPointOnPoly(polys[npolys - 1], e, e, nullptr);
    float straight[nav_detail::kStraightCorners * 3];
    int n = 0;
    w->query()->findStraightPath(s, e, polys, npolys, straight, nullptr, nullptr, &n, nav_detail::kStraightCorners);
    path.corners.reserve(n);
    for (int i = 0; i < n; ++i) path.corners.push_back(ToVec(&straight[i * 3]));
    path.status = partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
    return !partial;
}

// True means the ray was blocked. False covers both a clear ray, where hit.position is set to the
// end, and a query that could not run, where hit stays default.
bool Raycast(glm::vec3 from, glm::vec3 to, NavMeshHit& hit, int areaMask) {
    hit = {};
    const auto* w = World();
    if (!w) return false;
    const dtQueryFilter& filter = w->Filter(areaMask);
    glm::vec3 start;
    const dtPolyRef startRef = w->Nearest(from, kEndExtents, filter, &start);
    if (!startRef) return false;
    float s[3], e[3], normal[3];
    ToFloats(start, s);
    ToFloats(to, e);
    float t = 0.0f;
    dtPolyRef polys[nav_detail::kMaxPathPolys];
    int npolys = 0;
    if (dtStatusFailed(w->query()->raycast(startRef, s, e, &filter, &t, normal, polys, &npolys, nav_detail::kMaxPathPolys)))
        return false;
    // Detour sets t to a huge value when the ray reaches its end. Otherwise t is the fraction
    // travelled: 0.3 on a 10 m ray stops 3 m from the snapped start.
    const bool blocked = t <= 1.0f;
    const glm::vec3 stop = blocked ? start + (to - start) * t : to;
    hit.position = stop;
    // The ray runs in the mesh plane; the height of the stop point comes from the polygon it ends on.
    if (npolys > 0) {
        float p[3], h = stop.y;
        ToFloats(stop, p);
        // If the height lookup fails, the height interpolated along the ray stays.
        if (dtStatusSucceed(w->query()->getPolyHeight(polys[npolys - 1], p, &h))) hit.position.y = h;
    }
    hit.distance = glm::distance(start, hit.position);
    hit.normal = blocked ? ToVec(normal) : glm::vec3(0.0f);
    hit.hit = blocked;
    return blocked;
}

}  // namespace NavMesh
}  // namespace engine
