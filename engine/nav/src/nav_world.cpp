#include "nav_world.h"

#include <DetourAlloc.h>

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
    ComputeIslands();
    return true;
}

dtQueryFilter NavWorld::Filter(int areaMask) const {
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    f.setExcludeFlags(0);
    return f;
}

dtPolyRef NavWorld::Nearest(glm::vec3 p, glm::vec3 halfExtents, const dtQueryFilter& filter, glm::vec3* nearest) const {
    if (!query_) return 0;
    float center[3], ext[3], out[3];
    ToFloats(p, center);
    ToFloats(halfExtents, ext);
    dtPolyRef ref = 0;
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
