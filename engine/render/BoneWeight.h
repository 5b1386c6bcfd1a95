#pragma once
#include <array>
#include <cstdint>

namespace engine {

/// How one vertex of a skinned mesh follows the bones: up to four bone indices (into the mesh's bind poses)
/// with their weights, which sum to one for a weighted vertex.
struct BoneWeight {
    std::array<uint16_t, 4> boneIndex{};
    std::array<float, 4> weight{};

    bool operator==(const BoneWeight&) const = default;
};

}  // namespace engine
