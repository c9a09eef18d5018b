#include "neighbour_grid.h"

#include <algorithm>

namespace engine::nav_detail {

void NeighbourGrid::Build(const Item* points, int count, float cellSize) {
    items_.resize(static_cast<size_t>(count));
    cellOf_.resize(static_cast<size_t>(count));
    if (count == 0) return;
    // Bounds of the finite points; others are clamped into the grid by the cell lookup.
    double minX = 0.0, maxX = 0.0, minZ = 0.0, maxZ = 0.0;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        const float x = points[i].x, z = points[i].z;
        if (!std::isfinite(x) || !std::isfinite(z)) continue;
        minX = any ? std::min(minX, double(x)) : x;
        maxX = any ? std::max(maxX, double(x)) : x;
        minZ = any ? std::min(minZ, double(z)) : z;
        maxZ = any ? std::max(maxZ, double(z)) : z;
        any = true;
    }
    minX_ = static_cast<float>(minX);
    minZ_ = static_cast<float>(minZ);
    double cell = cellSize > 0.01f ? cellSize : 0.01;  // also when not a number
    double columns = std::floor((maxX - minX) / cell) + 1.0, rows = std::floor((maxZ - minZ) / cell) + 1.0;
    while (columns * rows > kMaxCells) {
        cell *= 2.0;
        columns = std::floor((maxX - minX) / cell) + 1.0;
        rows = std::floor((maxZ - minZ) / cell) + 1.0;
    }
    cell_ = static_cast<float>(cell);
    columns_ = static_cast<int>(columns);
    rows_ = static_cast<int>(rows);
    inverseCell_ = 1.0f / cell_;
    start_.assign(static_cast<size_t>(columns_ * rows_ + 1), 0);
    for (int i = 0; i < count; ++i) {
        const int c = CellZ(points[i].z) * columns_ + CellX(points[i].x);
        cellOf_[i] = c;
        ++start_[c];
    }
    // Running totals make start_[c] the end of cell c; placing items from the last down moves it
    // back to the beginning, and keeps each cell's items in their given order.
    for (size_t c = 1; c < start_.size(); ++c) start_[c] += start_[c - 1];
    for (int i = count - 1; i >= 0; --i) items_[--start_[cellOf_[i]]] = points[i];
}

}  // namespace engine::nav_detail
