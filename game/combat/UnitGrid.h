#pragma once
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"

class Unit;

/// Finds the nearest gunman of one side to a point without measuring every one of them: a uniform grid
/// over the horizontal plane whose cells are at least as wide as the largest radius asked for, so
/// everything in reach lies in the 3x3 cells around the point. The grid is a table over the cells the
/// gunmen occupy; where they are spread too far for that, neighbouring cells are merged in pairs (the
/// wider cells keep the 3x3 rule) until the table is small.
///
/// Each occupied cell keeps the box around its gunmen, and a cell whose box lies out of reach of the point
/// is passed over: most searches find nobody in reach and measure nobody. A point out of reach of the
/// box around all of them is answered before any cell is looked at. A few gunmen get no table: their
/// places are kept in list order and every one of them is measured.
///
/// The grid is rebuilt when the list changes (its version), when any transform of the engine's world
/// changed since it was built (the world's transform epoch: nothing has moved since, so the positions it
/// keeps are the current ones, bit for bit), or when a larger radius is asked for. Its buffers are kept
/// between builds.
class UnitGrid {
public:
    struct Nearest {
        size_t index = 0;  // into the list; meaningful when `distance` is below the radius asked for
        float distance = std::numeric_limits<float>::max();
    };

    /// The gunman of `units` nearest to `point` by exact distance, the lowest index among equals, chosen
    /// among all those that may lie within `radius` (one farther away may be answered too: callers
    /// compare the distance with the radius). `version` must change whenever the list does.
    Nearest FindNearest(const std::vector<Unit*>& units, uint64_t version, const engine::Vector3& point, float radius);

private:
    using Cell = std::pair<int32_t, int32_t>;
    struct Placed {
        Cell cell;
        size_t index;
        engine::Vector3 position;
    };
    void Build(const std::vector<Unit*>& units, uint64_t version, float radius);
    /// The cell of the finest grid; false for non-finite or far-out positions.
    bool CellOf(const engine::Vector3& p, Cell& cell) const;
    /// The table's column and row of a cell of the finest grid (may lie outside the table).
    Cell TableCell(const Cell& fine) const { return {(fine.first >> merges_) - first_.first, (fine.second >> merges_) - first_.second}; }
    /// The box around a cell's gunmen, marked with the build that made it (cells left empty keep an old one).
    struct Box {
        engine::Vector3 low;
        engine::Vector3 high;
        uint32_t build = 0;
    };
    static void Consider(const Placed& p, const engine::Vector3& point, Nearest& nearest);
    /// Whether everything in `box` is surely at `radius` or farther from `point`, rounding included.
    static bool OutOfReach(const Box& box, const engine::Vector3& point, float radius);

    std::vector<Placed> gathered_;      // the build's gunmen with a cell, in list order
    std::vector<Placed> placed_;        // the same by table cell (column by column)
    std::vector<uint32_t> cellStart_;   // per table cell (column-major), its first entry in placed_; one more at the end
    std::vector<Box> cellBox_;          // per table cell; meaningful where the cell has entries
    Box allBox_;                        // around every gunman with a cell; meaningful when there are any
    uint32_t builds_ = 0;
    std::vector<Placed> anywhere_;      // always considered: all when few, else those at non-finite or far-out positions
    Cell first_{0, 0};                  // the table's first column and row, in merged cells
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    int merges_ = 0;                    // times neighbouring cells were merged in pairs
    const std::vector<Unit*>* units_ = nullptr;
    uint64_t version_ = 0;
    uint64_t epoch_ = 0;
    float cellSize_ = 0;
    bool built_ = false;
};
