#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"

class Unit;

/// Picks the gunmen of one side that may be within a radius of a point, so the nearest-opponent search
/// need not measure every one of them: a uniform grid over the horizontal plane whose cells are at
/// least as wide as the largest radius asked for, so everything in reach lies in the 3x3 cells around
/// the point. It only narrows the search; the caller measures the candidates exactly.
///
/// The grid is rebuilt when the list changes (its version), when any transform of the engine's world
/// changed since it was built (the world's transform epoch: nothing has moved since, so the cells are
/// exact), or when a larger radius is asked for. Its buffers are kept between builds.
class UnitGrid {
public:
    /// Indices into `units` of every gunman that may lie within `radius` of `point`, each once, in no
    /// particular order (callers that break ties by list order compare the indices). `version` must
    /// change whenever the list does.
    const std::vector<size_t>& Candidates(const std::vector<Unit*>& units, uint64_t version,
                                          const engine::Vector3& point, float radius);

private:
    using Cell = std::pair<int32_t, int32_t>;
    void Build(const std::vector<Unit*>& units, uint64_t version, float radius);
    bool CellOf(const engine::Vector3& p, Cell& cell) const;

    std::vector<std::pair<Cell, size_t>> entries_;  // by cell, then index
    std::vector<size_t> anywhere_;  // gunmen at non-finite or far-out positions: always candidates
    std::vector<size_t> found_;
    const std::vector<Unit*>* units_ = nullptr;
    uint64_t version_ = 0;
    uint64_t epoch_ = 0;
    float cellSize_ = 0;
    bool built_ = false;
};
