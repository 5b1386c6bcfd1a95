/*
 * Checks which border sticks, crosses and corner ornaments a plate shows for a given arrangement
 * of neighbouring plates, and in which colours they are painted. The tests spawn rafts in a
 * MatchFixture, step once, add plates or change colours, call UpdatePlateBorders and then read the
 * outcome from the plate's PlateBorderBuilder. Shown turns four parts into on/off flags that fit
 * one comparison, and ExpectPainted compares the materials on all four sides with a raft's three
 * colours.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Quat.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/rafts/Plate.h"
#include "game/rafts/PlateBorderBuilder.h"
#include "game/rafts/Player.h"
#include "tests/support/MatchFixture.h"

using testsupport::MatchFixture;

namespace {
using Flags = std::array<bool, 4>;

// Reads indices 0 to 3 without a bounds check, so the list must hold at least four parts. The
// flags keep the order of the list, which lets them be compared directly with the sides or corners
// of a Layout.
Flags Shown(const std::vector<engine::Ref<engine::GameObject>>& parts) {
    return {parts[0]->activeSelf(), parts[1]->activeSelf(), parts[2]->activeSelf(), parts[3]->activeSelf()};
}

using Colours = std::array<engine::Color32, 3>;  // border, cross, border light

/// Border sticks and crosses in the first two colours; both parts of each corner ornament in the first
/// (material 0) and the third (material 1).
void ExpectPainted(const Plate& plate, const Colours& colours) {
    const PlateBorderBuilder& b = *plate.plateBorderBuilder;
    // Looks at sharedMaterials because materials() can leave the renderer with copies of its own,
    // and a check must not change what it looks at.
    const auto colourOf = [](const engine::Ref<engine::MeshRenderer>& r, size_t slot) { return r->sharedMaterials[slot]->color(); };
    const auto expected = [&](size_t k) { return engine::Color::FromColor32(colours[k]); };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(colourOf(b.borderMeshRenderers[i], 0), expected(0));
        EXPECT_EQ(colourOf(b.crossMeshRenderers[i], 0), expected(1));
        for (const auto* part : {&b.piptik1MeshRenderers[i], &b.piptik2MeshRenderers[i]}) {
            EXPECT_EQ(colourOf(*part, 0), expected(0));
            EXPECT_EQ(colourOf(*part, 1), expected(2));
        }
    }
}

struct Layout {
    const char* name;
    // A cell's x runs along world X and its y along world Z; both are multiplied by the plate
    // distance of 3.5 when the plates are added.
    std::vector<engine::Vector2> others;  // grid cells of the raft's other plates, relative to the plate under test
    Flags sticks;                          // by side: forward, right, back, left
    Flags corners;                         // forward-left, forward-right, back-right, back-left
    // An inward corner has plates on both of its sides but none on the diagonal. With others at
    // (1,0) and (0,1) and nothing at (1,1), that is corner 1, forward-right.
    int turnedCorner;                      // the inward corner whose ornament is turned, or -1
};
}  // namespace

TEST(PlateBorders, SticksAndCornersFollowTheNeighbours) {
    // A stick is hidden on a side that has a neighbour. A corner shows when both its sides are
    // free, or when both are taken and the diagonal cell is empty; one taken side hides it. In the
    // 2 x 2 block the plate at (1,1) fills the diagonal, so forward-right disappears and back-left
    // alone remains.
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
        // Cell (-1,0) becomes x = -3.5. The raft stands at the origin, so no offset has to be
        // added.
        for (const engine::Vector2& cell : layout.others) match.AddPlate(*raft, {cell.x * 3.5f, 0, cell.y * 3.5f});
        raft->UpdatePlateBorders();
        // The plate under test is the one the raft was spawned with, so the expectations depend on
        // it staying first in the list.
        PlateBorderBuilder& b = *raft->plates.front()->plateBorderBuilder;
        EXPECT_EQ(Shown(b.borders), layout.sticks);
        EXPECT_EQ(Shown(b.cross), layout.corners);
        EXPECT_EQ(Shown(b.piptiks), layout.corners);
        for (int j = 0; j < 4; ++j) {
            const engine::Quaternion actual = b.piptiks[static_cast<size_t>(j)]->transform()->rotation();
            const engine::Quaternion start = b.piptiksStartLocalRot[static_cast<size_t>(j)];
            // Corners that are not turned must keep their start rotation, and that is checked for
            // hidden ornaments as well as shown ones.
            if (j != layout.turnedCorner) {
                EXPECT_TRUE(engine::Quat::Equals(actual, start)) << "corner " << j;
            } else if (j == 0) {
                // Forward-left is turned to no rotation at all, unlike the half turn expected in
                // the branch below.
                EXPECT_TRUE(engine::Quat::Equals(actual, engine::Quat::identity()));
            } else {
                // Among these layouts this branch is reached by corner 1, whose start rotation
                // gains 180 degrees about Y.
                const engine::Vector3 e = engine::Quat::EulerAngles(start) + engine::Vector3(0, 180, 0);
                EXPECT_TRUE(engine::Quat::Equals(actual, engine::Quat::Euler(e))) << "corner " << j;
            }
        }
    }
}

TEST(PlateBorders, AnotherRaftsPlateNextDoorHidesNothing) {
    MatchFixture match;
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0});
    // The other raft stands 3.5 away, exactly where a plate of the same raft would hide the right
    // stick, so the distance alone cannot explain the result.
    auto* other = match.SpawnRaft("NeutralRaft", {3.5f, 0, 0});
    match.Step();
    raft->UpdatePlateBorders();
    other->UpdatePlateBorders();
    EXPECT_EQ(Shown(raft->plates.front()->plateBorderBuilder->borders), (Flags{true, true, true, true}));
    EXPECT_EQ(Shown(raft->plates.front()->plateBorderBuilder->cross), (Flags{true, true, true, true}));
}

TEST(PlateBorders, EachRaftPaintsItsPlatesInItsOwnColoursAndTheTemplateKeepsItsOwn) {
    MatchFixture match;
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0});
    auto* other = match.SpawnRaft("NeutralRaft", {20, 0, 0});
    const auto* templateBorders = match.engine().assets().LoadPrefab("prefabs/Plate.prefab.json")->GetComponent<PlateBorderBuilder>();
    engine::Material& templateMaterial = *templateBorders->borders[0]->GetComponent<engine::MeshRenderer>()->sharedMaterials[0];
    // Taken before the first explicit repaint and compared at the very end: painting the rafts
    // must not reach the material of the prefab they come from.
    const engine::Color templateColour = templateMaterial.color();
    match.Step();
    match.AddPlate(*raft, {3.5f, 0, 0});
    match.AddPlate(*other, {23.5f, 0, 0});
    // A renderer that has handed out copies of its own materials is painted in those copies.
    engine::MeshRenderer& instanced = *raft->plates[1]->plateBorderBuilder->borderMeshRenderers[2];
    // Holding the pointer allows a later check that repainting changes the colour inside this copy
    // instead of putting another material in its slot.
    const std::shared_ptr<engine::Material> ownCopy = instanced.materials()[0];

    const Colours first{engine::Color32{200, 10, 10, 255}, {10, 200, 10, 255}, {10, 10, 200, 255}};
    const Colours second{engine::Color32{90, 90, 0, 255}, {0, 90, 90, 255}, {90, 0, 90, 255}};
    raft->borderColors = first;
    other->borderColors = second;
    raft->UpdatePlateBorders();
    other->UpdatePlateBorders();
    for (const auto& plate : raft->plates) ExpectPainted(*plate, first);
    for (const auto& plate : other->plates) ExpectPainted(*plate, second);
    EXPECT_EQ(instanced.sharedMaterials[0], ownCopy);

    const Colours third{engine::Color32{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}};
    raft->borderColors = third;  // as a respawned bot draws new colours
    raft->UpdatePlateBorders();
    for (const auto& plate : raft->plates) ExpectPainted(*plate, third);
    // The second raft was not updated again, so finding its old colours shows that the two rafts
    // do not paint a common material.
    for (const auto& plate : other->plates) ExpectPainted(*plate, second);
    EXPECT_EQ(templateMaterial.color(), templateColour);
}
