#pragma once
#include <array>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace engine {
class MeshRenderer;
}
class Plate;
class PlateGrid;

/// Draws a plate's share of its raft's outline: a border stick on every side facing open water, corner
/// pieces where the outline turns (inward corners turned around), all in the raft's colours.
/// Sides: 0 forward (+Z), 1 right (+X), 2 back (-Z), 3 left (-X). Corner j lies between sides (j+3)%4
/// and j: 0 forward-left, 1 forward-right, 2 back-right, 3 back-left. Diagonal i lies between sides i
/// and i+1: 0 forward-right, 1 back-right, 2 back-left, 3 forward-left.
class PlateBorderBuilder : public engine::Behaviour {
public:
    using Flags = std::array<bool, 4>;

    engine::Ref<Plate> plate;
    float distanceToOtherPlate = 3.5f;
    std::vector<engine::Ref<engine::GameObject>> borders;  // by side
    std::vector<engine::Ref<engine::GameObject>> cross;    // by corner
    std::vector<engine::Ref<engine::GameObject>> piptiks;  // by corner, two mesh parts as children
    std::array<engine::Quaternion, 4> piptiksStartLocalRot{};
    std::array<engine::Ref<engine::MeshRenderer>, 4> borderMeshRenderers;
    std::array<engine::Ref<engine::MeshRenderer>, 4> crossMeshRenderers;
    std::array<engine::Ref<engine::MeshRenderer>, 4> piptik1MeshRenderers;
    std::array<engine::Ref<engine::MeshRenderer>, 4> piptik2MeshRenderers;

    void Awake() override;
    /// Shows the sticks and corners for the plate's neighbours in `raft` (the cells of its raft's plates).
    void BuildBorders(const PlateGrid& raft);
    void Colorize();
    Flags GetIsPlatesAround(const PlateGrid& raft) const;
    /// Occupancy of the diagonals that lie between two neighbouring sides; the others read as free.
    Flags GetIsCornerPlatesAround(const PlateGrid& raft, const Flags& isPlateAround) const;
    void BuildBorderSticks(const Flags& isPlateAround);
    void BuildCrossPiptiks(const PlateGrid& raft, const Flags& isPlateAround);
    void CheckAndRotateCrossPiptiks(const PlateGrid& raft, const Flags& isPlateAround, Flags& isActivateCross, Flags& isActivatePiptiks);

    static void Describe(engine::TypeBuilder<PlateBorderBuilder>& type);
};
