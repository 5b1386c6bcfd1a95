/*
 * Checks that PlateGrid::Has finds a place held when an active plate of the list lies within half
 * a grid step of it along X and along Z, whatever the height.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/rafts/Plate.h"
#include "game/rafts/PlateGrid.h"
#include "game/rafts/Player.h"
#include "tests/support/MatchFixture.h"

using engine::Vector3;
using testsupport::MatchFixture;

TEST(PlateGrid, APlaceIsHeldWithinHalfAStepOfAnActivePlate) {
    MatchFixture match;
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {10, 0, 20});
    match.Step();
    match.AddPlate(*raft, {13.5f, 0, 20});
    Plate* hidden = match.AddPlate(*raft, {10, 0, 23.5f});
    hidden->gameObject()->SetActive(false);
    const PlateGrid grid(raft->plates, 3.5f);
    struct Case {
        Vector3 place;
        bool held;
    };
    // Half of 3.5 is 1.75, so an offset of 1.7 is held and 1.8 is not. The third place is off by
    // 1.7 on both axes, about 2.4 in a straight line, and still counts. The place of the inactive
    // plate is free.
    for (const Case& c : {Case{{10, 0, 20}, true}, Case{{13.5f, 0, 20}, true}, Case{{13.5f + 1.7f, 2, 20 - 1.7f}, true},
                          Case{{13.5f + 1.8f, 0, 20}, false}, Case{{17, 0, 20}, false}, Case{{13.5f, 0, 23.5f}, false},
                          Case{{10, 0, 23.5f}, false}, Case{{6.5f, 0, 20}, false}}) {
        EXPECT_EQ(grid.Has(c.place), c.held) << c.place.x << "," << c.place.y << "," << c.place.z;
    }
}
