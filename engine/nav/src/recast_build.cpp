// Recast voxelises the source triangles into a walkable surface, then Detour packs it as one tile.
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <algorithm>
#include <memory>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh_data.h"

namespace engine {
namespace {

// Constructed with false, the context keeps Recast's own log and timers off, so a Recast stage
// that fails below ends the build without a message.
struct RecastContext : rcContext {
    RecastContext() : rcContext(false) {}
};

// Recast objects must go back through their matching rcFree function. As a template argument it
// needs no storage, and each early return in the build still frees what was made.
template <class T, void (*Free)(T*)>
struct RecastDeleter {
    void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastDeleter<T, Free>>;

// The length of a basis column is the world scale along that local axis.
float ColumnLength(const glm::mat4& m, int c) { return glm::length(glm::vec3(m[c])); }

// Carving: the obstacle's footprint grown by the agent radius is made unwalkable. The walkable
// area was already eroded by the radius, so the obstacle needs the same margin.
void MarkObstacle(rcContext& ctx, const NavObstacleShape& o, float agentRadius, float climb, rcCompactHeightfield& chf) {
    const glm::vec3 half = o.size * 0.5f;
    // The cylinder is carved upright whatever the obstacle's tilt, and its radius comes from
    // size.x alone. The larger horizontal scale is taken so that an uneven scale is still covered:
    // size.x 2 at scale 3 with agent radius 0.5 gives 1 * 3 + 0.5 = 3.5.
    if (o.kind == NavObstacleShape::Kind::Cylinder) {
        const glm::vec3 bottom = glm::vec3(o.localToWorld * glm::vec4(o.center - glm::vec3(0, half.y, 0), 1.0f));
        const float scaleXZ = std::max(ColumnLength(o.localToWorld, 0), ColumnLength(o.localToWorld, 2));
        const float radius = half.x * scaleXZ + agentRadius;
        const float height = o.size.y * ColumnLength(o.localToWorld, 1);
        // The base drops by the climb and the height grows by as much, so the top stays put while
        // floor slightly below the obstacle's base is still carved.
        const float pos[3] = {bottom.x, bottom.y - climb, bottom.z};
        rcMarkCylinderArea(&ctx, pos, radius, height + climb, RC_NULL_AREA, chf);
        return;
    }
    // The footprint rectangle grown by the radius in the obstacle's own frame (square corners: a
    // little more than the exact rounded margin).
    const float grow[2] = {agentRadius / std::max(ColumnLength(o.localToWorld, 0), 1e-4f),
                           agentRadius / std::max(ColumnLength(o.localToWorld, 2), 1e-4f)};
    // localToWorld scales the margin back up: radius 0.5 at scale 2 is 0.25 here and 0.5 in the
    // world. The corners go round the rectangle in order, as Recast needs for a convex outline.
    const glm::vec2 corners2[4] = {{-half.x - grow[0], -half.z - grow[1]},
                                   {-half.x - grow[0], half.z + grow[1]},
                                   {half.x + grow[0], half.z + grow[1]},
                                   {half.x + grow[0], -half.z - grow[1]}};
    // All eight corners widen the vertical span, but the footprint keeps four, those of the last
    // pass at +half.y. Recast reads only their x and z.
    float ymin = 1e30f, ymax = -1e30f;
    float footprint[4 * 3];
    for (float dy : {-half.y, half.y})
        for (int i = 0; i < 4; ++i) {
            const glm::vec3 w = glm::vec3(o.localToWorld * glm::vec4(o.center + glm::vec3(corners2[i].x, dy, corners2[i].y), 1.0f));
            ymin = std::min(ymin, w.y);
            ymax = std::max(ymax, w.y);
            footprint[i * 3 + 0] = w.x;
            footprint[i * 3 + 1] = w.y;
            footprint[i * 3 + 2] = w.z;
        }
    rcMarkConvexPolyArea(&ctx, footprint, 4, ymin - climb, ymax, RC_NULL_AREA, chf);
}

}  // namespace

// Each stage consumes the result of the one before, so the order is fixed: solid voxels, compact
// field, regions, contours, polygons, detail heights, Detour tile. A failure anywhere gives
// nullopt, never a partial mesh.
std::optional<NavMeshData> BuildNavMeshData(const NavMeshSources& sources, const NavMeshBuildSettings& s) {
    if (sources.empty()) {
        Log::Error("navmesh: no walkable geometry to build from");
        return std::nullopt;
    }
    RecastContext ctx;
    const int nverts = static_cast<int>(sources.vertices.size());
    const int ntris = static_cast<int>(sources.indices.size() / 3);
    // Recast reads a flat float array, so vertices must be three packed floats each.
    const float* verts = &sources.vertices[0].x;
    std::vector<int> tris(sources.indices.begin(), sources.indices.end());

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounding goes against the agent each time, so the mesh never promises more than it can do.
    // With cells of 0.3, height 2.0 becomes 7 cells, climb 0.5 becomes 1 and radius 0.5 becomes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Recast counts region areas in cells, hence the division by a cell's area: 2.0 at cell size
    // 0.3 is 22 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    cfg.bmax[1] += s.agentHeight;  // room above the highest floor
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) return std::nullopt;
    // Zero is the unwalkable area. Triangles that are too steep keep it, yet are still rasterised
    // and so block the space they fill.
    std::vector<unsigned char> areas(ntris, 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, tris.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, tris.data(), areas.data(), ntris, *solid, cfg.walkableClimb)) return std::nullopt;
    // This filter can make spans walkable, such as a low kerb; the next two only take walkability
    // away, at ledges and under low ceilings.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) return std::nullopt;
    // The compact field stands on its own, so the voxels can go early to lower peak memory.
    solid.reset();
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return std::nullopt;
    // Carving comes after erosion, or the margin would be applied twice, and before the distance
    // field and regions, which are computed from the areas it changes.
    for (const NavObstacleShape& o : sources.obstacles) MarkObstacle(ctx, o, s.agentRadius, s.agentMaxClimb, *chf);
    if (!rcBuildDistanceField(&ctx, *chf)) return std::nullopt;
    if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return std::nullopt;

    RecastPtr<rcContourSet, rcFreeContourSet> cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset)) return std::nullopt;
    RecastPtr<rcPolyMesh, rcFreePolyMesh> pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return std::nullopt;
    RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh)) return std::nullopt;
    // Recast does not treat an empty mesh as a failure, so it is caught here.
    if (pmesh->npolys == 0) {
        Log::Error("navmesh: the geometry has no walkable area for these agent settings");
        return std::nullopt;
    }
    for (int i = 0; i < pmesh->npolys; ++i) {
        // Recast's default walkable id is 63, too large for a shift into 16-bit flags. As area 0
        // it gets flag 1, which bit 0 of the mask in NavWorld::Filter selects.
        if (pmesh->areas[i] == RC_WALKABLE_AREA) pmesh->areas[i] = 0;
        pmesh->flags[i] = static_cast<unsigned short>(1u << pmesh->areas[i]);
    }

    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Detour takes these in world units, not the cell counts in cfg. NavWorld::Load reads the
    // climb back from the tile header.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* out = nullptr;
    int outSize = 0;
    if (!dtCreateNavMeshData(&params, &out, &outSize)) {
        Log::Error("navmesh: Detour could not pack the mesh (too many vertices for one tile?)");
        return std::nullopt;
    }
    NavMeshData data;
    data.settings = s;
    data.sourceHash = HashNavMeshSources(sources, s);
    // Detour allocated the buffer, so it is copied out and returned through dtFree.
    data.tile.assign(out, out + outSize);
    dtFree(out);
    return data;
}

}  // namespace engine
