#include "engine/physics/BoxSweep.h"

#include <numeric>

namespace engine {

void BoxSweep::Clear() { boxes_.clear(); }

void BoxSweep::Add(const Vector3& min, const Vector3& max, uintptr_t group, bool wanted) {
    boxes_.push_back({min, max, group, wanted});
}

void BoxSweep::Sweep() {
    const auto n = static_cast<uint32_t>(boxes_.size());
    if (order_.size() != n) {
        order_.resize(n);
        std::iota(order_.begin(), order_.end(), 0u);
    }
    // Insertion sort: nearly sorted already when the boxes are the ones of the last sweep, moved a little.
    for (size_t i = 1; i < order_.size(); ++i) {
        const uint32_t moving = order_[i];
        const float x = boxes_[moving].min.x;
        size_t j = i;
        for (; j > 0 && boxes_[order_[j - 1]].min.x > x; --j) order_[j] = order_[j - 1];
        order_[j] = moving;
    }
    // The boxes in that order, one array per bound, for a tight inner loop.
    for (auto* bounds : {&minX_, &maxX_, &minY_, &maxY_, &minZ_, &maxZ_}) bounds->resize(n);
    groups_.resize(n);
    wanted_.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        const Box& b = boxes_[order_[i]];
        minX_[i] = b.min.x, maxX_[i] = b.max.x, minY_[i] = b.min.y, maxY_[i] = b.max.y, minZ_[i] = b.min.z, maxZ_[i] = b.max.z;
        groups_[i] = b.group;
        wanted_[i] = b.wanted;
    }
    pairs_.clear();
    for (uint32_t i = 0; i < n; ++i) {
        const float endX = maxX_[i], lowY = minY_[i], highY = maxY_[i], lowZ = minZ_[i], highZ = maxZ_[i];
        const uintptr_t group = groups_[i];
        const uint8_t wanted = wanted_[i];
        for (uint32_t j = i + 1; j < n && minX_[j] <= endX; ++j)
            if (minZ_[j] <= highZ && lowZ <= maxZ_[j] && minY_[j] <= highY && lowY <= maxY_[j] && groups_[j] != group && (wanted | wanted_[j]))
                pairs_.emplace_back(order_[i], order_[j]);
    }
    // Counting sort of both directions of each pair by box: counts land two places up, so that after the
    // prefix sum start_[i + 1] is where box i's neighbours begin, and after filling where they end.
    start_.assign(n + 2, 0);
    for (const auto& [a, b] : pairs_) {
        ++start_[a + 2];
        ++start_[b + 2];
    }
    std::partial_sum(start_.begin(), start_.end(), start_.begin());
    neighbours_.resize(pairs_.size() * 2);
    for (const auto& [a, b] : pairs_) {
        neighbours_[start_[a + 1]++] = b;
        neighbours_[start_[b + 1]++] = a;
    }
}

std::span<const uint32_t> BoxSweep::Near(uint32_t i) const {
    return {neighbours_.data() + start_[i], neighbours_.data() + start_[i + 1]};
}

}  // namespace engine
