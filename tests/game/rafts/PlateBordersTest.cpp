#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "game/rafts/Plate.h"
#include "game/rafts/PlateBorderBuilder.h"
#include "game/rafts/Player.h"
#include "tests/support/MatchFixture.h"

using testsupport::MatchFixture;

namespace {
using Flags = std::array<bool, 4>;

Flags Shown(const std::vector<engine::Ref<engine::GameObject>>& parts) {
    return {parts[0]->activeSelf(), parts[1]->activeSelf(), parts[2]->activeSelf(), parts[3]->activeSelf()};
}

struct Layout {
    const char* name;
    std::vector<engine::Vector2> others;  // grid cells of the raft's other plates, relative to the plate under test
    Flags sticks;                          // by side: forward, right, back, left
    Flags corners;                         // forward-left, forward-right, back-right, back-left
    int turnedCorner;                      // the inward corner whose ornament is turned, or -1
};
}  // namespace

TEST(PlateBorders, SticksAndCornersFollowTheNeighbours) {
    const std::vector<Layout> layouts = {
        {"lone plate", {}, {true, true, true, true}, {true, true, true, true}, -1},
        {"pair along X", {{1, 0}}, {true, false, true, true}, {true, false, false, true}, -1},
        {"L: right and forward", {{1, 0}, {0, 1}}, {false, false, true, true}, {false, true, false, true}, 1},
        {"L: left and forward", {{-1, 0}, {0, 1}}, {false, true, true, false}, {true, false, true, false}, 0},
        {"2 x 2 block", {{1, 0}, {0, 1}, {1, 1}}, {false, false, true, true}, {false, false, false, true}, -1},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        MatchFixture match;
        auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0});
        match.Step();
        for (const engine::Vector2& cell : layout.others) match.AddPlate(*raft, {cell.x * 3.5f, 0, cell.y * 3.5f});
        raft->UpdatePlateBorders();
        PlateBorderBuilder& b = *raft->plates.front()->plateBorderBuilder;
        EXPECT_EQ(Shown(b.borders), layout.sticks);
        EXPECT_EQ(Shown(b.cross), layout.corners);
        EXPECT_EQ(Shown(b.piptiks), layout.corners);
        for (int j = 0; j < 4; ++j) {
            const engine::Quaternion actual = b.piptiks[static_cast<size_t>(j)]->transform()->rotation();
            const engine::Quaternion start = b.piptiksStartLocalRot[static_cast<size_t>(j)];
            if (j != layout.turnedCorner) {
                EXPECT_TRUE(engine::Quat::Equals(actual, start)) << "corner " << j;
            } else if (j == 0) {
                EXPECT_TRUE(engine::Quat::Equals(actual, engine::Quat::identity()));
            } else {
                const engine::Vector3 e = engine::Quat::EulerAngles(start) + engine::Vector3(0, 180, 0);
                EXPECT_TRUE(engine::Quat::Equals(actual, engine::Quat::Euler(e))) << "corner " << j;
            }
        }
    }
}

TEST(PlateBorders, AnotherRaftsPlateNextDoorHidesNothing) {
    MatchFixture match;
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0});
    auto* other = match.SpawnRaft("NeutralRaft", {3.5f, 0, 0});
    match.Step();
    raft->UpdatePlateBorders();
    other->UpdatePlateBorders();
    EXPECT_EQ(Shown(raft->plates.front()->plateBorderBuilder->borders), (Flags{true, true, true, true}));
    EXPECT_EQ(Shown(raft->plates.front()->plateBorderBuilder->cross), (Flags{true, true, true, true}));
}
