#include "game/rafts/PlateGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/rafts/Plate.h"

PlateGrid::PlateGrid(const std::vector<engine::Ref<Plate>>& plates, float step) : step_(step) {
    cells_.reserve(plates.size());
    bool haveOrigin = false;
    for (const auto& ref : plates) {
        const Plate* plate = ref.get();
        if (!plate || !plate->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 at = plate->transform()->position();
        if (!haveOrigin) origin_ = at, haveOrigin = true;
        cells_.push_back(CellKey(at));
    }
    std::sort(cells_.begin(), cells_.end());
}

bool PlateGrid::Has(const engine::Vector3& place) const { return std::binary_search(cells_.begin(), cells_.end(), CellKey(place)); }

uint64_t PlateGrid::CellKey(const engine::Vector3& place) const {
    const auto axis = [this](float offset) { return static_cast<uint32_t>(static_cast<int32_t>(std::lround(offset / step_))); };
    return uint64_t{axis(place.x - origin_.x)} << 32 | axis(place.z - origin_.z);
}
