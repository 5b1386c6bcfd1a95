/*
 * Plays the "Framework" scene through its menu, gameplay and result windows with simulated taps,
 * and checks which windows, cameras, particles and sounds each outcome leaves behind. Every test
 * builds its own fixture, which loads the scene without running a frame, so a field set before the
 * first Step is already in place when that frame runs. A round is then a fixed sequence: a tap
 * anywhere leaves the menu, a tap on a debug button ends the round, and a tap on the result button
 * closes the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RichText.h"
#include "game/cameras/CameraManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/stats/PlayerStatistics.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/presentation/vfx/VFXController.h"
#include "game/ui/windows/Window_Gameplay.h"
#include "game/ui/windows/Window_Menu.h"
#include "game/ui/windows/Window_Result.h"
#include "tests/support/Fields.h"
#include "tests/support/FrameworkFixture.h"

using Orbel::CameraSystem::CameraManager;
using testsupport::FrameworkFixture;

namespace {
constexpr engine::Vector2 kAnywhere{270, 480};

// Object() also finds inactive objects, so asking about a system that is switched off gives false
// instead of an exception. The named object must carry a ParticleSystem, as the component is used
// unchecked.
bool Playing(FrameworkFixture& scene, const char* name) {
    return scene.Object(name).GetComponent<engine::ParticleSystem>()->isPlaying();
}
}  // namespace

TEST(FrameworkWindows, TheResultWindowShowsTheOutcomeWithItsParticlesThroughTheResultCamera) {
    struct Case {
        const char* button;
        bool won;
    };
    for (const Case& c : {Case{"DebugWin", true}, Case{"DebugLose", false}}) {
        SCOPED_TRACE(c.button);
        FrameworkFixture scene;
        scene.Step();
        CameraManager& cameras = *CameraManager::Instance();
        // The result camera has to start switched off, or finding it enabled after the round would
        // prove nothing.
        EXPECT_FALSE(cameras.ResultCamera().enabled());
        scene.Tap(kAnywhere);
        scene.TapOn(c.button);
        EXPECT_TRUE(scene.Window<Window_Result>().IsShown());
        EXPECT_EQ(scene.Object("WinHolder").activeSelf(), c.won);
        EXPECT_EQ(scene.Object("LoseHolder").activeSelf(), !c.won);
        // Both groups of particle systems are checked in both cases: after a loss this loop
        // demands that no confetti plays, and the next one that the rain does.
        for (const char* system : {"WinConfetti", "WinConfettiWhite", "WinConfettiBlue"})
            EXPECT_EQ(Playing(scene, system), c.won) << system;
        for (const char* system : {"LoseRain", "LoseRainDark"}) EXPECT_EQ(Playing(scene, system), !c.won) << system;
        EXPECT_EQ(scene.Object("ScoreText").GetComponent<engine::RichText>()->text, "score 1");
        EXPECT_TRUE(cameras.ResultCamera().enabled());
        EXPECT_TRUE(cameras.GameplayCamera().enabled()) << "the result draws over the gameplay image";
        // Each outcome has its own button. TapOn throws for an object that is not active, so this
        // line also fails if the wrong panel is up.
        scene.TapOn(c.won ? "WinButton" : "LoseButton");
        EXPECT_FALSE(cameras.ResultCamera().enabled());
    }
}

TEST(FrameworkWindows, HideGameplayLetsTheResultCameraDrawAlone) {
    FrameworkFixture scene;
    // Set before the first Step, because the camera stack is already expected to have changed
    // right after that frame.
    testsupport::SetFields(scene.Window<Window_Result>(), {{"hideGameplay", true}});
    CameraManager& cameras = *CameraManager::Instance();
    // Confirms that one camera is stacked at load, so the empty stack after the step is known to
    // come from that step.
    ASSERT_EQ(cameras.GameplayCameraData().cameraStack.size(), 1u);
    scene.Step();
    EXPECT_TRUE(cameras.GameplayCameraData().cameraStack.empty());
    EXPECT_EQ(cameras.ResultCameraData().renderType, engine::CameraRenderData::RenderType::Base);
    scene.Tap(kAnywhere);
    scene.TapOn("DebugWin");
    EXPECT_TRUE(cameras.ResultCamera().enabled());
    // This is the difference from the default setting, where the gameplay camera stays enabled
    // under the result. Closing the window must switch it on again.
    EXPECT_FALSE(cameras.GameplayCamera().enabled());
    scene.TapOn("WinButton");
    EXPECT_FALSE(cameras.ResultCamera().enabled());
    EXPECT_TRUE(cameras.GameplayCamera().enabled());
}

TEST(FrameworkWindows, AMenuThatDoesNotHideByTapStaysThroughTaps) {
    FrameworkFixture scene;
    testsupport::SetFields(scene.Window<Window_Menu>(), {{"_hideByTap", false}});
    engine::LogCapture log;
    scene.Step();
    scene.Tap(kAnywhere);
    EXPECT_TRUE(scene.Window<Window_Menu>().IsShown());
    // The tap must not start the level behind the menu either. The capture exists before the first
    // Step, so it would hold a start message from any frame of this test.
    EXPECT_FALSE(log.Contains("Lvl started 0"));
}

TEST(FrameworkWindows, TheLevelLabelCountsFromOne) {
    FrameworkFixture scene;
    scene.Step();
    EXPECT_EQ(scene.LevelLabel(), "LEVEL 1");
    // Each pass is a whole won round and ends where the next tap can start another. The stored
    // level counts from zero and the label from one, so three wins give Level() 3 and "LEVEL 4".
    for (int i = 0; i < 3; ++i) {
        scene.Tap(kAnywhere);
        scene.TapOn("DebugWin");
        scene.TapOn("WinButton");
    }
    EXPECT_EQ(Orbel::PlayerStats::PlayerStatistics::Level(), 3);
    EXPECT_EQ(scene.LevelLabel(), "LEVEL 4");
}

/// What the result window shows and plays beyond its own particles: confetti from the screen's upper
/// corners and a coin shower after a win, through the result camera, with the win's or the loss's sound,
/// and all of it again at the next win.
TEST(FrameworkWindows, AWinRainsConfettiFromTheUpperCornersAndShowersCoinsEveryTime) {
    FrameworkFixture scene;
    scene.Step();
    const engine::Camera& resultCamera = CameraManager::Instance()->ResultCamera();
    // Effects stay in the pool after use, so inUse separates a running shower from one waiting to
    // be reused. The pointers are borrowed from the pool, which keeps ownership.
    const auto coinShowers = [] {
        std::vector<Orbel::Visual::VFX*> busy;
        for (const auto& vfx : engine::FindObjectOfType<Orbel::Visual::VFXController>()->vfxPull)
            if (vfx->type == Orbel::Visual::VFXtypes::VFXTypes::coinShower && vfx->inUse) busy.push_back(vfx.get());
        return busy;
    };
    // Adds up the play counts of all copies holding the clip, so the total is right whether a
    // sound is replayed on one copy or on several.
    const auto starts = [](const char* clip) {
        uint64_t count = 0;
        for (const auto& copy : SoundManager::Instance()->instantiatedAudioSources)
            if (copy->clip->name == clip) count += copy->playCount();
        return count;
    };
    // `wins` is the number of wins since the scene was loaded, not of this round, because the play
    // counts keep growing from round to round.
    const auto checkWin = [&](uint64_t wins) {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        for (const char* name : {"ConfettiLeft", "ConfettiRight"}) {
            engine::GameObject& emitter = scene.Object(name);
            EXPECT_TRUE(Playing(scene, name)) << name;
            EXPECT_TRUE(resultCamera.Sees(emitter.layer())) << name;
            // The position is projected through the result camera, the one that has to see the
            // emitter. Screen y grows upwards: on a screen 1000 high and 500 wide, y must exceed
            // 600 and x must lie below 50 or above 450.
            const engine::Vector3 onScreen = resultCamera.WorldToScreenPoint(emitter.transform()->position());
            EXPECT_GT(onScreen.y, 0.6f * h) << name;
            if (name == std::string("ConfettiLeft"))
                EXPECT_LT(onScreen.x, 0.1f * w);
            else
                EXPECT_GT(onScreen.x, 0.9f * w);
        }
        const auto showers = coinShowers();
        // A failed ASSERT leaves only this lambda, which is enough to keep showers[0] from being
        // read out of an empty list.
        ASSERT_EQ(showers.size(), 1u);
        EXPECT_TRUE(resultCamera.Sees(showers[0]->gameObject()->layer()));
        EXPECT_GT(showers[0]->PS[0]->particleCount(), 0);
        EXPECT_EQ(starts("win"), wins);
    };

    scene.Tap(kAnywhere);
    scene.TapOn("DebugWin");
    checkWin(1);
    scene.TapOn("WinButton");
    scene.Tap(kAnywhere);
    // A loss between the two wins shows that confetti does not carry over from the earlier win. It
    // would also expose a win sound played on a loss, since checkWin(2) would then count three.
    scene.TapOn("DebugLose");
    EXPECT_FALSE(Playing(scene, "ConfettiLeft"));
    EXPECT_EQ(starts("lose"), 1u);
    scene.TapOn("LoseButton");
    scene.engine().Advance(4, FrameworkFixture::kFrame);  // the first shower is back in the pool
    EXPECT_TRUE(coinShowers().empty());
    scene.Tap(kAnywhere);
    scene.TapOn("DebugWin");
    checkWin(2);
    EXPECT_EQ(engine::FindObjectOfType<Orbel::Visual::VFXController>()->vfxPull.size(), 1u) << "the shower is reused";
}
