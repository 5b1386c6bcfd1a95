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
// How much farther than the radius (squared) a cell's box must lie to be passed over.
constexpr float kReachSlack = 1.001f;
// Beyond this many cells from the origin a cell index no longer fits comfortably: such gunmen are
// always candidates instead.
constexpr float kLargestCell = 1e9f;
// Up to this many gunmen the table costs more to build than it saves: their places are kept in list
// order and every one is measured. Chosen by instruction counts of the shipped levels' replays and of the
// stress benchmarks: below it the early levels lose, above it sides of a few dozen asked by many
// opponents in one frame (the later levels, the stress level) lose.
constexpr size_t kFewUnits = 24;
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
    gathered_.clear();
    anywhere_.clear();
    placed_.clear();
    if (units.size() <= kFewUnits) {  // all of them are candidates
        for (size_t i = 0; i < units.size(); ++i) anywhere_.push_back({{0, 0}, i, units[i]->transform()->position()});
        return;
    }
    Cell low{0, 0};
    Cell high{-1, -1};
    for (size_t i = 0; i < units.size(); ++i) {
        Placed p{{0, 0}, i, units[i]->transform()->position()};
        if (!CellOf(p.position, p.cell)) {
            anywhere_.push_back(p);
            continue;
        }
        if (gathered_.empty()) {
            low = high = p.cell;
            allBox_ = {p.position, p.position, 0};
        }
        low = {std::min(low.first, p.cell.first), std::min(low.second, p.cell.second)};
        high = {std::max(high.first, p.cell.first), std::max(high.second, p.cell.second)};
        allBox_.low = glm::min(allBox_.low, p.position);
        allBox_.high = glm::max(allBox_.high, p.position);
        gathered_.push_back(p);
    }
    // A table of at most a few cells per gunman.
    const int64_t largestTable = 4 * static_cast<int64_t>(gathered_.size()) + 16;
    merges_ = 0;
    const auto span = [&](int32_t from, int32_t to) { return static_cast<int64_t>(to >> merges_) - (from >> merges_) + 1; };
    while (span(low.first, high.first) * span(low.second, high.second) > largestTable) ++merges_;
    first_ = {low.first >> merges_, low.second >> merges_};
    columns_ = static_cast<int32_t>(span(low.first, high.first));
    rows_ = static_cast<int32_t>(span(low.second, high.second));
    // Placed by counting: each cell's gunmen stay in list order.
    cellStart_.assign(static_cast<size_t>(columns_) * static_cast<size_t>(rows_) + 1, 0);
    const auto slot = [&](const Cell& fine) {
        const Cell t = TableCell(fine);
        return static_cast<size_t>(t.first) * static_cast<size_t>(rows_) + static_cast<size_t>(t.second);
    };
    for (const Placed& p : gathered_) ++cellStart_[slot(p.cell) + 1];
    for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
    placed_.resize(gathered_.size());
    cellBox_.resize(cellStart_.size() - 1);
    ++builds_;
    for (const Placed& p : gathered_) {
        const size_t s = slot(p.cell);
        placed_[cellStart_[s]++] = p;
        Box& box = cellBox_[s];
        if (box.build != builds_) {
            box = {p.position, p.position, builds_};
        } else {
            box.low = glm::min(box.low, p.position);
            box.high = glm::max(box.high, p.position);
        }
    }
    // Each start was moved on to the next cell's: shift back.
    for (size_t c = cellStart_.size() - 1; c > 0; --c) cellStart_[c] = cellStart_[c - 1];
    cellStart_[0] = 0;
}

void UnitGrid::Consider(const Placed& p, const engine::Vector3& point, Nearest& nearest) {
    const float d = engine::Vec3::Distance(point, p.position);
    if (d < nearest.distance || (d == nearest.distance && p.index < nearest.index)) nearest = {p.index, d};
}

bool UnitGrid::OutOfReach(const Box& box, const engine::Vector3& point, float radius) {
    // Each axis's gap to the box is at most the gap to anything in it, so the gaps' length is at most
    // any distance measured; the slack covers the rounding of both.
    const engine::Vector3 gap = glm::max(glm::max(box.low - point, point - box.high), engine::Vector3(0, 0, 0));
    return engine::Vec3::SqrMagnitude(gap) > radius * radius * kReachSlack;
}

UnitGrid::Nearest UnitGrid::FindNearest(const std::vector<Unit*>& units, uint64_t version, const engine::Vector3& point,
                                        float radius) {
    if (!built_ || units_ != &units || version_ != version || !(radius * kCellSlack <= cellSize_) ||
        epoch_ != engine::EngineContext::Current().world().transformEpoch())
        Build(units, version, radius);
    Nearest nearest;
    for (const Placed& p : anywhere_) Consider(p, point, nearest);
    if (placed_.empty() || OutOfReach(allBox_, point, radius)) return nearest;
    Cell centre;
    if (!CellOf(point, centre) || !(radius * kCellSlack <= cellSize_)) {
        // No cell to look around (or a radius the grid cannot serve): everyone is considered.
        for (const Placed& p : placed_) Consider(p, point, nearest);
        return nearest;
    }
    const Cell at = TableCell(centre);
    const int32_t firstRow = std::max(at.second - 1, 0);
    const int32_t lastRow = std::min(at.second + 1, rows_ - 1);
    if (firstRow > lastRow) return nearest;
    for (int32_t column = std::max(at.first - 1, 0); column <= std::min(at.first + 1, columns_ - 1); ++column) {
        const size_t base = static_cast<size_t>(column) * static_cast<size_t>(rows_);
        for (size_t cell = base + static_cast<size_t>(firstRow); cell <= base + static_cast<size_t>(lastRow); ++cell) {
            const uint32_t end = cellStart_[cell + 1];
            uint32_t k = cellStart_[cell];
            if (k == end || OutOfReach(cellBox_[cell], point, radius)) continue;
            for (; k < end; ++k) Consider(placed_[k], point, nearest);
        }
    }
    return nearest;
}
