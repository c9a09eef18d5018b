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

dtQueryFilter NavWorld::Filter(int areaMask) const {
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    f.setExcludeFlags(0);
    return f;
}

// A search box tests every polygon it touches exactly, and most asks (formation slots, agents'
// feet) lie on the mesh. So a small box is tried first, and its answer kept when no polygon
// outside it could be nearer by Detour's own measure (height above a polygon beyond the climb,
// else the straight distance): then the large box would have chosen the same polygon and point.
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
        const float probe[3] = {across, up, across};
        bool over = false;
        if (dtStatusSucceed(query_->findNearestPoly(center, probe, &filter, &ref, out, &over)) && ref) {
            const float dy = std::abs(center[1] - out[1]);
            const float dx = center[0] - out[0], dz = center[2] - out[2];
            const float lift = std::max(0.0f, dy - climb_);
            const float measure = over ? lift * lift : dx * dx + dy * dy + dz * dz;
            if (measure < sure * sure) {
                if (nearest) *nearest = ToVec(out);
                return ref;
            }
        }
        ref = 0;
    }
    if (dtStatusFailed(query_->findNearestPoly(center, ext, &filter, &ref, out)) || !ref) return 0;
    if (nearest) *nearest = ToVec(out);
    return ref;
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
