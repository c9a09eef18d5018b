#include "nav_world.h"

#include <DetourAlloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "detour_glue.h"

namespace engine::nav_detail {

NavWorld::~NavWorld() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

bool NavWorld::Load(const NavMeshData& data) {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
    query_ = nullptr;
    mesh_ = nullptr;
    islandOfPoly_.clear();
    hints_.fill(0);
    if (data.tile.empty()) return false;
    if (data.tile.size() < sizeof(dtMeshHeader)) return false;
    dtMeshHeader header;
    std::memcpy(&header, data.tile.data(), sizeof(header));
    if (header.magic != DT_NAVMESH_MAGIC || header.version != DT_NAVMESH_VERSION) return false;
    auto* bytes = static_cast<unsigned char*>(dtAlloc(data.tile.size(), DT_ALLOC_PERM));
    if (!bytes) return false;
    std::memcpy(bytes, data.tile.data(), data.tile.size());
    mesh_ = dtAllocNavMesh();
    if (!mesh_) {
        dtFree(bytes);
        return false;
    }
    // From here the mesh owns the bytes (DT_TILE_FREE_DATA).
    if (dtStatusFailed(mesh_->init(bytes, static_cast<int>(data.tile.size()), DT_TILE_FREE_DATA))) {
        dtFreeNavMesh(mesh_);
        mesh_ = nullptr;
        return false;
    }
    query_ = dtAllocNavMeshQuery();
    if (!query_ || dtStatusFailed(query_->init(mesh_, 4096))) {
        dtFreeNavMeshQuery(query_);
        dtFreeNavMesh(mesh_);
        query_ = nullptr;
        mesh_ = nullptr;
        return false;
    }
    settings_ = data.settings;
    sourceHash_ = data.sourceHash;
    climb_ = 0.0f;
    for (int i = 0; i < mesh_->getMaxTiles(); ++i) {
        const dtNavMesh& nav = *mesh_;
        if (const dtMeshTile* t = nav.getTile(i); t && t->header) climb_ = std::max(climb_, t->header->walkableClimb);
    }
    ComputeIslands();
    return true;
}

const dtQueryFilter& NavWorld::Filter(int areaMask) const {
    const auto flags = static_cast<unsigned short>(areaMask & 0xffff);
    if (filter_.getIncludeFlags() != flags) filter_.setIncludeFlags(flags);
    return filter_;
}

// A search box tests every polygon it touches exactly, and most asks (formation slots, agents'
// feet) lie on the mesh. So a small box is tried first, and its answer kept when no polygon
// outside it could be nearer by Detour's own measure (height above a polygon beyond the climb,
// else the straight distance): then the large box would have chosen the same polygon and point.
// Before that, the polygon last found near the point: a point over it within the climb is at
// Detour's distance zero from it, which no other polygon beats (floors are stacked a clearance
// apart), and the point straight down on it is what the search would answer.
dtPolyRef NavWorld::Nearest(glm::vec3 p, glm::vec3 halfExtents, const dtQueryFilter& filter, glm::vec3* nearest) const {
    if (!query_) return 0;
    float center[3], ext[3], out[3];
    ToFloats(p, center);
    ToFloats(halfExtents, ext);
    dtPolyRef ref = 0;
    const float across = std::min({kProbeAcross, ext[0], ext[2]});
    const float up = std::min(climb_ + kProbeAcross, ext[1]);
    const float sure = std::min(across, up - climb_);  // nearer than this cannot lie outside the probe
    if (sure > 0.0f) {
        if (FromHint(center, filter, out, &ref)) {
            if (nearest) *nearest = ToVec(out);
            return ref;
        }
        const float probe[3] = {across, up, across};
        bool over = false;
        if (dtStatusSucceed(query_->findNearestPoly(center, probe, &filter, &ref, out, &over)) && ref) {
            const float dy = std::abs(center[1] - out[1]);
            const float dx = center[0] - out[0], dz = center[2] - out[2];
            const float lift = std::max(0.0f, dy - climb_);
            const float measure = over ? lift * lift : dx * dx + dy * dy + dz * dz;
            if (measure < sure * sure) {
                RememberHint(center, ref);
                if (nearest) *nearest = ToVec(out);
                return ref;
            }
        }
        ref = 0;
    }
    if (dtStatusFailed(query_->findNearestPoly(center, ext, &filter, &ref, out)) || !ref) return 0;
    RememberHint(center, ref);
    if (nearest) *nearest = ToVec(out);
    return ref;
}

size_t NavWorld::HintSlot(const float* center) const {
    const auto cx = static_cast<uint32_t>(static_cast<int32_t>(std::floor(center[0] / kHintCell)));
    const auto cz = static_cast<uint32_t>(static_cast<int32_t>(std::floor(center[2] / kHintCell)));
    return ((cx * 73856093u) ^ (cz * 19349663u)) & (kHintSlots - 1);
}

void NavWorld::RememberHint(const float* center, dtPolyRef ref) const { hints_[HintSlot(center)] = ref; }

bool NavWorld::FromHint(const float* center, const dtQueryFilter& filter, float* out, dtPolyRef* ref) const {
    const dtPolyRef hint = hints_[HintSlot(center)];
    if (!hint) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh_->getTileAndPolyByRef(hint, &tile, &poly))) return false;
    // The filter's own test (flags in, none excluded); Detour keeps it out of the library's symbols.
    if (poly->getType() != DT_POLYTYPE_GROUND || !(poly->flags & filter.getIncludeFlags()) || (poly->flags & filter.getExcludeFlags()))
        return false;
    // Inside, and clear of the edges, where a neighbour would be just as near. Polygons are convex:
    // inside means on the same side of every edge, and the distance to the nearest edge line is
    // the distance to the boundary.
    const int n = poly->vertCount;
    int side = 0;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const float* a = &tile->verts[poly->verts[j] * 3];
        const float* b = &tile->verts[poly->verts[i] * 3];
        const float ex = b[0] - a[0], ez = b[2] - a[2];
        const float cross = ex * (center[2] - a[2]) - ez * (center[0] - a[0]);
        const int s = cross > 0.0f ? 1 : -1;
        if (side == 0) side = s;
        if (s != side || cross * cross <= kHintEdgeMargin * kHintEdgeMargin * (ex * ex + ez * ez)) return false;
    }
    float height = 0.0f;
    if (dtStatusFailed(query_->getPolyHeight(hint, center, &height))) return false;
    if (std::abs(center[1] - height) > climb_) return false;
    out[0] = center[0];
    out[1] = height;
    out[2] = center[2];
    *ref = hint;
    return true;
}

int NavWorld::Island(dtPolyRef ref) const {
    if (!mesh_ || !ref) return -1;
    unsigned int salt = 0, tileIndex = 0, poly = 0;
    mesh_->decodePolyId(ref, salt, tileIndex, poly);
    return tileIndex == 0 && poly < islandOfPoly_.size() ? islandOfPoly_[poly] : -1;
}

// A flood fill over polygon links: one tile, so a polygon's index names it.
void NavWorld::ComputeIslands() {
    const dtNavMesh& nav = *mesh_;
    const dtMeshTile* tile = nav.getTile(0);
    if (!tile || !tile->header) return;
    const int count = tile->header->polyCount;
    islandOfPoly_.assign(count, -1);
    std::vector<int> stack;
    int next = 0;
    for (int start = 0; start < count; ++start) {
        if (islandOfPoly_[start] >= 0) continue;
        islandOfPoly_[start] = next;
        stack.assign(1, start);
        while (!stack.empty()) {
            const int p = stack.back();
            stack.pop_back();
            for (unsigned int l = tile->polys[p].firstLink; l != DT_NULL_LINK; l = tile->links[l].next) {
                unsigned int salt = 0, tileIndex = 0, neighbour = 0;
                nav.decodePolyId(tile->links[l].ref, salt, tileIndex, neighbour);
                if (tileIndex == 0 && static_cast<int>(neighbour) < count && islandOfPoly_[neighbour] < 0) {
                    islandOfPoly_[neighbour] = next;
                    stack.push_back(static_cast<int>(neighbour));
                }
            }
        }
        ++next;
    }
}

}  // namespace engine::nav_detail
