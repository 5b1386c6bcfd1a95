/*
 * Lets the autopilot play matches under fixed seeds and checks that it wins, that the win panel
 * opens the second level, and that a seed repeats its match exactly. Play advances frame by frame
 * in simulated time: the pilot acts, then the engine steps.
 */
#include <gtest/gtest.h>

#include "app/Autopilot.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/_GameManager.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/StateHash.h"

using testsupport::MatchFixture;

namespace {
/// Lets the autopilot play until the level is decided or `limit` simulated seconds have passed.
void PlayOut(MatchFixture& match, Autopilot& pilot, float limit) {
    for (float t = 0; t < limit && !match.stage().isLevelEnded(); t += MatchFixture::kFrame) {
        pilot.Drive();
        match.Step();
    }
}
}  // namespace

TEST(Autopilot, WinsTheFirstLevelForSeveralSeeds) {
    for (uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        MatchFixture match("Gameplay", testsupport::ShippedGameOptions(seed));
        Autopilot pilot(match.engine());
        // Running out of the 240 seconds leaves isGameWin false, so a match that stalls fails
        // instead of hanging.
        PlayOut(match, pilot, 240);
        EXPECT_TRUE(match.stage().isGameWin());
    }
}

TEST(Autopilot, TheWinPanelLeadsToTheSecondLevel) {
    MatchFixture match("Gameplay", testsupport::ShippedGameOptions(1));
    Autopilot pilot(match.engine());
    PlayOut(match, pilot, 240);
    ASSERT_TRUE(match.stage().isGameWin());
    match.Advance(0.1f);
    engine::GameObject* button = engine::GameObject::Find("WinButton");
    ASSERT_NE(button, nullptr) << "the win panel is shown";
    button->GetComponent<engine::Button>()->Click();
    match.Advance(0.5f);
    // currentLevel counts from 0 and the label from 1, so the second level is 1 here and "2" on
    // screen.
    EXPECT_EQ(_GameManager::currentLevel, 1);
    EXPECT_EQ(engine::GameObject::Find("LevelNumber")->GetComponent<engine::Text>()->text, "2");
    EXPECT_EQ(_GameManager::level()->gameObject()->name(), "Level2(Clone)");
    EXPECT_FALSE(match.stage().isLevelEnded());
}

TEST(Autopilot, TheSameSeedAndInputGiveTheSameMatch) {
    auto play = [](uint64_t seed) {
        MatchFixture match("Gameplay", testsupport::ShippedGameOptions(seed));
        Autopilot pilot(match.engine());
        PlayOut(match, pilot, 60);
        return testsupport::StateHash(match.engine());
    };
    // Each run builds its own engine, so this also fails if state left by the first run changes
    // the second.
    EXPECT_EQ(play(5), play(5));
}
