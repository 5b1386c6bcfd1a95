#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

class Plate;

/// The cells a raft's plates stand on. A raft's plates keep to a square grid of one plate step (each is
/// placed one step beside another, and a joining raft is moved onto free cells), so whether a plate of
/// the raft stands at a place is whether its cell is held. A place is in a cell when it lies within half
/// a step of the cell's centre along X and Z; height plays no part (the plates of a raft float level).
class PlateGrid {
public:
    /// The cells of the live, active plates among `plates`, counted from the first such plate.
    PlateGrid(const std::vector<engine::Ref<Plate>>& plates, float step);
    PlateGrid(const std::vector<Plate*>& plates, float step);

    bool Has(const engine::Vector3& place) const;
    /// Whether a plate stands at the place or on one of the eight cells around it.
    bool HasNear(const engine::Vector3& place) const;

private:
    void Add(const Plate* plate);
    uint64_t CellKey(const engine::Vector3& place) const;

    engine::Vector3 origin_{0, 0, 0};
    float step_;
    bool haveOrigin_ = false;
    std::vector<uint64_t> cells_;  // sorted once built
};
