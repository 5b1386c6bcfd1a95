/*
 * Turns plate positions into sorted integer cell keys, so that a lookup is a binary search; the
 * keys come from world positions at construction, so a raft that has moved needs a new grid.
 */
#include "game/rafts/PlateGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/rafts/Plate.h"

PlateGrid::PlateGrid(const std::vector<engine::Ref<Plate>>& plates, float step) : step_(step) {
    for (const auto& plate : plates) Add(plate.get());
    std::sort(cells_.begin(), cells_.end());
}

PlateGrid::PlateGrid(const std::vector<Plate*>& plates, float step) : step_(step) {
    for (const Plate* plate : plates) Add(plate);
    std::sort(cells_.begin(), cells_.end());
}

void PlateGrid::Add(const Plate* plate) {
    if (!plate || !plate->gameObject()->activeInHierarchy()) return;
    const engine::Vector3 at = plate->transform()->position();
    if (!haveOrigin_) origin_ = at, haveOrigin_ = true;
    cells_.push_back(CellKey(at));
}

bool PlateGrid::Has(const engine::Vector3& place) const { return std::binary_search(cells_.begin(), cells_.end(), CellKey(place)); }

bool PlateGrid::HasNear(const engine::Vector3& place) const {
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z)
            if (Has(place + engine::Vector3(static_cast<float>(x), 0, static_cast<float>(z)) * step_)) return true;
    return false;
}

uint64_t PlateGrid::CellKey(const engine::Vector3& place) const {
    const auto axis = [this](float offset) { return static_cast<uint32_t>(static_cast<int32_t>(std::lround(offset / step_))); };
    // Negative cells wrap to large unsigned values, which keeps the lower half from spilling into
    // the upper one. With a step of 3.5, an offset of x -3.4, z 7.2 rounds to cell (-1, 2) and
    // gives 0xFFFFFFFF00000002.
    return uint64_t{axis(place.x - origin_.x)} << 32 | axis(place.z - origin_.z);
}
