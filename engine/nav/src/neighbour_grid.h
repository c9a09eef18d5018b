#pragma once
// Points sorted into square cells by a counting sort, rebuilt from scratch each frame: each point
// sits in exactly one cell, so a query walks the cells its box touches and meets every point once,
// with no hashing and no duplicates to weed out. Storage grows to the largest crowd and is reused.
#include <cmath>
#include <vector>

namespace engine::nav_detail {

class NeighbourGrid {
public:
    // A point with what a neighbour test reads of it, so that the test stays within the grid.
    struct Item {
        int id;
        float x, y, z;
        float height;
    };

    // Sorts `count` items into cells of at least `cellSize` metres, across x and z.
    void Build(const Item* points, int count, float cellSize);

    // Calls f(item) for every point in the cells that the square of half side `range` around
    // (x, z) touches; the caller measures the real distance.
    template <class F>
    void ForEachNear(float x, float z, float range, F&& f) const {
        if (items_.empty()) return;
        const int x0 = CellX(x - range), x1 = CellX(x + range);
        const int z0 = CellZ(z - range), z1 = CellZ(z + range);
        for (int cz = z0; cz <= z1; ++cz) {
            const int row = cz * columns_;
            const int begin = start_[row + x0], end = start_[row + x1 + 1];
            // Cells of a row lie one after another, so the row's span is one run of items.
            for (int k = begin; k < end; ++k) f(items_[k]);
        }
    }

    float cellSize() const { return cell_; }
    int cellCount() const { return columns_ * rows_; }

private:
    int CellX(float x) const { return CellOf(x - minX_, columns_); }
    int CellZ(float z) const { return CellOf(z - minZ_, rows_); }
    // Clamped to the grid; a position that is not a number lands in the first cell.
    int CellOf(float offset, int cells) const {
        const float c = std::floor(offset * inverseCell_);
        if (!(c >= 0.0f)) return 0;
        return c < static_cast<float>(cells) ? static_cast<int>(c) : cells - 1;
    }

    static constexpr int kMaxCells = 1 << 16;  // a sparse crowd spread wide gets larger cells
    float minX_ = 0.0f, minZ_ = 0.0f;
    float cell_ = 1.0f, inverseCell_ = 1.0f;
    int columns_ = 1, rows_ = 1;
    std::vector<int> start_;  // per cell, where its items begin; one more at the end
    std::vector<int> cellOf_;  // scratch: the cell of each given item
    std::vector<Item> items_;
};

}  // namespace engine::nav_detail
