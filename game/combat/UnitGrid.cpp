#include "game/combat/UnitGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineContext.h"
#include "engine/core/World.h"
#include "game/combat/Unit.h"

namespace {
// Cells a little wider than the radius, so rounding in the cell of a point can never put something in
// reach two cells away.
constexpr float kCellSlack = 1.001f;
constexpr float kMinimumCell = 1e-3f;
// Beyond this many cells from the origin a cell index no longer fits comfortably: such gunmen are
// always candidates instead.
constexpr float kLargestCell = 1e9f;
}  // namespace

bool UnitGrid::CellOf(const engine::Vector3& p, Cell& cell) const {
    const float x = std::floor(p.x / cellSize_);
    const float z = std::floor(p.z / cellSize_);
    if (!(std::fabs(x) < kLargestCell && std::fabs(z) < kLargestCell)) return false;
    cell = {static_cast<int32_t>(x), static_cast<int32_t>(z)};
    return true;
}

void UnitGrid::Build(const std::vector<Unit*>& units, uint64_t version, float radius) {
    units_ = &units;
    version_ = version;
    epoch_ = engine::EngineContext::Current().world().transformEpoch();
    cellSize_ = std::max(cellSize_, std::max(radius * kCellSlack, kMinimumCell));
    built_ = true;
    entries_.clear();
    anywhere_.clear();
    for (size_t i = 0; i < units.size(); ++i) {
        Cell cell;
        if (CellOf(units[i]->transform()->position(), cell))
            entries_.push_back({cell, i});
        else
            anywhere_.push_back(i);
    }
    std::sort(entries_.begin(), entries_.end());
}

const std::vector<size_t>& UnitGrid::Candidates(const std::vector<Unit*>& units, uint64_t version,
                                                const engine::Vector3& point, float radius) {
    if (!built_ || units_ != &units || version_ != version || !(radius * kCellSlack <= cellSize_) ||
        epoch_ != engine::EngineContext::Current().world().transformEpoch())
        Build(units, version, radius);
    found_.assign(anywhere_.begin(), anywhere_.end());
    Cell centre;
    if (!CellOf(point, centre) || !(radius * kCellSlack <= cellSize_)) {
        // No cell to look around (or a radius the grid cannot serve): everyone is a candidate.
        found_.clear();
        for (size_t i = 0; i < units.size(); ++i) found_.push_back(i);
        return found_;
    }
    for (int32_t dx = -1; dx <= 1; ++dx) {
        const Cell from{centre.first + dx, centre.second - 1};
        const Cell to{centre.first + dx, centre.second + 1};
        auto it = std::lower_bound(entries_.begin(), entries_.end(), std::pair<Cell, size_t>{from, 0});
        for (; it != entries_.end() && it->first <= to; ++it) found_.push_back(it->second);
    }
    return found_;
}
