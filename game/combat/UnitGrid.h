#pragma once
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"

class Unit;

/// Finds the nearest gunman of one side to a point without measuring every one of them: a uniform grid
/// over the horizontal plane whose cells are at least as wide as the largest radius asked for, so
/// everything in reach lies in the 3x3 cells around the point.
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
    bool CellOf(const engine::Vector3& p, Cell& cell) const;
    static void Consider(const Placed& p, const engine::Vector3& point, Nearest& nearest);

    std::vector<Placed> placed_;    // by cell, then index
    std::vector<Placed> anywhere_;  // gunmen at non-finite or far-out positions: always considered
    const std::vector<Unit*>* units_ = nullptr;
    uint64_t version_ = 0;
    uint64_t epoch_ = 0;
    float cellSize_ = 0;
    bool built_ = false;
};
