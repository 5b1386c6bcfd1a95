#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"

namespace engine {

/// Finds which boxes of a set overlap (touching counts), boxes of one group never pairing, nor two boxes
/// that are both not wanted, by sorting them along x and sweeping: the cost
/// follows the number of boxes and of pairs whose x ranges meet, not the square of the number of boxes.
/// The order along x is kept from one sweep to the next, so boxes that moved a little sort in few steps.
class BoxSweep {
public:
    /// Starts a new set; the buffers are kept.
    void Clear();
    /// Adds a box of a group; its index is the number of boxes added before it since Clear. A box not
    /// `wanted` pairs only with wanted ones.
    void Add(const Vector3& min, const Vector3& max, uintptr_t group, bool wanted);
    /// Finds the overlapping pairs of the boxes added since Clear.
    void Sweep();
    /// After Sweep: the boxes of other groups that overlap box `i`, in no particular order.
    std::span<const uint32_t> Near(uint32_t i) const;

private:
    struct Box {
        Vector3 min, max;
        uintptr_t group;
        bool wanted;
    };

    std::vector<Box> boxes_;
    std::vector<uint32_t> order_;  // box indices by min.x
    std::vector<float> minX_, maxX_, minY_, maxY_, minZ_, maxZ_;  // bounds of the boxes in that order
    std::vector<uintptr_t> groups_;                               // and their groups
    std::vector<uint8_t> wanted_;                                 // and whether they are wanted
    std::vector<uint32_t> start_;  // box i's neighbours are neighbours_[start_[i], start_[i + 1])
    std::vector<uint32_t> neighbours_;
    std::vector<std::pair<uint32_t, uint32_t>> pairs_;
};

}  // namespace engine
