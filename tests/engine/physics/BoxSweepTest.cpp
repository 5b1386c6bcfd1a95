#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <utility>

#include "engine/physics/BoxSweep.h"

namespace engine {
namespace {

using PairSet = std::set<std::pair<uint32_t, uint32_t>>;

/// Every pair (lower index first) that the sweep reports, checking that each is reported from both sides.
PairSet SweptPairs(const BoxSweep& sweep, uint32_t count) {
    PairSet pairs;
    for (uint32_t i = 0; i < count; ++i)
        for (const uint32_t j : sweep.Near(i)) {
            EXPECT_NE(i, j);
            const auto back = sweep.Near(j);
            EXPECT_NE(std::find(back.begin(), back.end(), i), back.end()) << j << " misses " << i;
            pairs.emplace(std::min(i, j), std::max(i, j));
        }
    return pairs;
}

struct Box {
    Vector3 min, max;
    uintptr_t group = 0;
    bool wanted = true;
};

bool Overlap(const Box& a, const Box& b) {
    if (a.group == b.group || (!a.wanted && !b.wanted)) return false;
    for (int k = 0; k < 3; ++k)
        if (a.max[k] < b.min[k] || b.max[k] < a.min[k]) return false;
    return true;
}

TEST(BoxSweep, FindsTheOverlappingPairsOfMovingBoxesAsTestingEveryPairDoes) {
    // Boxes scattered over a plane in groups of three, as rafts' triggers lie, moving between sweeps so
    // that the kept order goes stale; one sweep also loses a box, which shifts every index after it.
    // Two boxes in three are not wanted: they pair only with the wanted ones.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-30, 30), size(0.5f, 6), step(-1.5f, 1.5f);
    std::vector<Box> boxes;
    for (int i = 0; i < 150; ++i) {
        const Vector3 at(place(random), place(random) * 0.05f, place(random));
        boxes.push_back({at, at + Vector3(size(random), size(random) * 0.2f, size(random)), static_cast<uintptr_t>(i / 3), i % 3 == 1});
    }
    BoxSweep sweep;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        if (round == 2) boxes.erase(boxes.begin() + 40);
        sweep.Clear();
        for (const Box& b : boxes) sweep.Add(b.min, b.max, b.group, b.wanted);
        sweep.Sweep();
        PairSet expected;
        for (uint32_t i = 0; i < boxes.size(); ++i)
            for (uint32_t j = i + 1; j < boxes.size(); ++j)
                if (Overlap(boxes[i], boxes[j])) expected.emplace(i, j);
        const auto oneSideWanted = [&](const std::pair<uint32_t, uint32_t>& p) { return !boxes[p.first].wanted || !boxes[p.second].wanted; };
        ASSERT_TRUE(std::any_of(expected.begin(), expected.end(), oneSideWanted));
        EXPECT_EQ(SweptPairs(sweep, static_cast<uint32_t>(boxes.size())), expected);
        for (Box& b : boxes) {
            const Vector3 move(step(random), 0, step(random));
            b.min += move;
            b.max += move;
        }
    }
}

TEST(BoxSweep, BoxesThatOnlyTouchCountAndAGapOnAnyAxisOrOneGroupSeparates) {
    struct Case {
        const char* name;
        Box second;  // beside the unit box at the origin, of group 1
        bool meets;
        bool firstWanted = true;
    };
    const Case cases[] = {
        {"faces touching along x", {{1, 0, 0}, {2, 1, 1}, 2}, true},
        {"corners touching", {{1, 1, 1}, {2, 2, 2}, 2}, true},
        {"inside", {{0.2f, 0.2f, 0.2f}, {0.4f, 0.4f, 0.4f}, 2}, true},
        {"inside, of the same group", {{0.2f, 0.2f, 0.2f}, {0.4f, 0.4f, 0.4f}, 1}, false},
        {"apart along x", {{1.01f, 0, 0}, {2, 1, 1}, 2}, false},
        {"apart along y only", {{0, 1.01f, 0}, {1, 2, 1}, 2}, false},
        {"apart along z only", {{0, 0, -2}, {1, 1, -0.01f}, 2}, false},
        {"inside, only the first wanted", {{0.2f, 0.2f, 0.2f}, {0.4f, 0.4f, 0.4f}, 2, false}, true},
        {"inside, only the second wanted", {{0.2f, 0.2f, 0.2f}, {0.4f, 0.4f, 0.4f}, 2}, true, false},
        {"inside, neither wanted", {{0.2f, 0.2f, 0.2f}, {0.4f, 0.4f, 0.4f}, 2, false}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxSweep sweep;
        sweep.Add({0, 0, 0}, {1, 1, 1}, 1, c.firstWanted);
        sweep.Add(c.second.min, c.second.max, c.second.group, c.second.wanted);
        sweep.Sweep();
        EXPECT_EQ(sweep.Near(0).size(), c.meets ? 1u : 0u);
        EXPECT_EQ(sweep.Near(1).size(), c.meets ? 1u : 0u);
    }
}

}  // namespace
}  // namespace engine
