#include "game/combat/UnitGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineContext.h"
#include "engine/core/World.h"
#include "engine/math/Vec3.h"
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
    placed_.clear();
    anywhere_.clear();
    for (size_t i = 0; i < units.size(); ++i) {
        Placed p{{0, 0}, i, units[i]->transform()->position()};
        (CellOf(p.position, p.cell) ? placed_ : anywhere_).push_back(p);
    }
    std::sort(placed_.begin(), placed_.end(), [](const Placed& a, const Placed& b) {
        return a.cell != b.cell ? a.cell < b.cell : a.index < b.index;
    });
}

void UnitGrid::Consider(const Placed& p, const engine::Vector3& point, Nearest& nearest) {
    const float d = engine::Vec3::Distance(point, p.position);
    if (d < nearest.distance || (d == nearest.distance && p.index < nearest.index)) nearest = {p.index, d};
}

UnitGrid::Nearest UnitGrid::FindNearest(const std::vector<Unit*>& units, uint64_t version, const engine::Vector3& point,
                                        float radius) {
    if (!built_ || units_ != &units || version_ != version || !(radius * kCellSlack <= cellSize_) ||
        epoch_ != engine::EngineContext::Current().world().transformEpoch())
        Build(units, version, radius);
    Nearest nearest;
    for (const Placed& p : anywhere_) Consider(p, point, nearest);
    Cell centre;
    if (!CellOf(point, centre) || !(radius * kCellSlack <= cellSize_)) {
        // No cell to look around (or a radius the grid cannot serve): everyone is considered.
        for (const Placed& p : placed_) Consider(p, point, nearest);
        return nearest;
    }
    for (int32_t dx = -1; dx <= 1; ++dx) {
        const Cell from{centre.first + dx, centre.second - 1};
        const Cell to{centre.first + dx, centre.second + 1};
        auto it = std::lower_bound(placed_.begin(), placed_.end(), from, [](const Placed& p, const Cell& c) { return p.cell < c; });
        for (; it != placed_.end() && it->cell <= to; ++it) Consider(*it, point, nearest);
    }
    return nearest;
}
