/*
 * Tests two things a raft derives from its plates and gunmen: the centre point with the camera's
 * retreat, and the label above it. Spawning a raft and taking one step sets up its centre object
 * and label, so the tests step before they use them. Plate positions then drive the centre and the
 * camera offset, while gunman counts drive the label's score, text, height and scale.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/cameras/CameraMovement.h"
#include "game/rafts/CenterOfGroup.h"
#include "game/rafts/Plate.h"
#include "game/rafts/Player.h"
#include "game/rafts/ScoreText.h"
#include "tests/support/MatchFixture.h"

using testsupport::MatchFixture;

TEST(CentreOfGroup, SitsMidwayBetweenTheExtremePlatesAndReportsTheExtent) {
    MatchFixture match;
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0});
    match.Step();
    CameraMovement* camera = engine::Camera::main()->GetComponent<CameraMovement>();
    EXPECT_EQ(camera->platesOffset, engine::Vector3(0, 0, 0));  // one plate: extent 0 leaves the camera alone
    // Plates at x = 0, 3.5 and 7 put the extremes 7 apart and their middle at 3.5.
    match.AddPlate(*raft, {3.5f, 0, 0});
    match.AddPlate(*raft, {7, 0, 0});
    raft->UpdateCenterOfGroupObj();
    EXPECT_NEAR(raft->centerOfGroup->transform()->position().x, 3.5f, 1e-5);
    EXPECT_NEAR(raft->centerOfGroup->transform()->position().z, 0, 1e-5);
    // Extent 7 over the coefficient 5: the camera backs off 1.4 along its view.
    EXPECT_NEAR(engine::Vec3::Magnitude(camera->platesOffset), 7.0f / 5.0f, 1e-4);
}

TEST(RaftLabel, TextScoresTheGunmenByKind) {
    MatchFixture match;
    auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0});
    match.Step();
    ScoreText& label = *raft->scoreText;
    struct Case {
        int32_t pistols, rifles, miniguns;
        int64_t score;
    };
    // Scores of 10, 20 and 30 a gunman; large counts go past what 32 bits hold.
    for (const Case& c : {Case{2, 1, 0, 40}, Case{0, 0, 100'000'000, 3'000'000'000}, Case{0, 0, 0, 0},
                          Case{INT32_MAX, INT32_MAX, INT32_MAX, 60 * int64_t{INT32_MAX}}}) {
        // In the last case 10 + 20 + 30 = 60 times INT32_MAX is expected, so the sum has to be
        // formed in 64 bits and not widened afterwards.
        label.UpdateUnitsNumber(c.pistols, c.rifles, c.miniguns);
        EXPECT_EQ(label.score, c.score);
        EXPECT_EQ(label.text->text, "Player\nScore: " + std::to_string(c.score));
    }
    // The score is 2 * 10 + 1 * 20 = 40, and renaming must keep it: the text is put together from
    // both parts whichever of them changes.
    label.UpdateUnitsNumber(2, 1, 0);
    label.SetPlayerName("Kraken");
    EXPECT_EQ(label.text->text, "Kraken\nScore: 40");
}

TEST(RaftLabel, ScaleAndHeightMoveTowardsTheirTargetsAtTheirSpeeds) {
    struct Case {
        int minigunUnits;
        float scaleFactor;
        float height;
    };
    for (const Case c : {Case{0, 0.8f, 6}, Case{8, 1.2f, 14}}) {  // scores 0 and 240
        MatchFixture match;
        auto* raft = match.SpawnRaft<Player>("PlayerRaft", {0, 0, 0});
        match.Step();
        ScoreText& label = *raft->scoreText;
        label.UpdateUnitsNumber(0, 0, c.minigunUnits);
        // Starting from height 0, below both targets, the label cannot arrive within one step, so
        // the distance covered is the speed times 1/60 second.
        label.transform()->SetLocalPosition({0, 0, 0});
        const float startY = 0;
        match.Step();
        EXPECT_NEAR(std::abs(label.transform()->localPosition().y - startY), ScoreText::changingYPosSpeed / 60, 1e-4);
        match.Advance(60);  // long enough for both to settle
        const engine::Transform& t = *label.transform();
        const float distance = engine::Vec3::Distance(t.position(), engine::Camera::main()->transform()->position());
        EXPECT_NEAR(t.localPosition().y, c.height, 1e-4);
        // The scale is proportional to the distance from the camera, which keeps the label's
        // apparent size steady as the camera backs off.
        EXPECT_NEAR(t.localScale().x, c.scaleFactor * distance * label.scoreTextScale, 2e-4);
        EXPECT_FLOAT_EQ(t.localScale().y, t.localScale().x);
        // Turned to the camera by pitch only.
        EXPECT_NEAR(t.eulerAngles().y, 0, 1e-3);
        EXPECT_NEAR(t.eulerAngles().z, 0, 1e-3);
        EXPECT_GT(t.eulerAngles().x, 0);
    }
}
