#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRenderData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RichText.h"
#include "game/cameras/CameraManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/stats/PlayerStatistics.h"
#include "game/ui/windows/Window_Gameplay.h"
#include "game/ui/windows/Window_Menu.h"
#include "game/ui/windows/Window_Result.h"
#include "tests/support/Fields.h"
#include "tests/support/FrameworkFixture.h"

using Orbel::CameraSystem::CameraManager;
using testsupport::FrameworkFixture;

namespace {
constexpr engine::Vector2 kAnywhere{270, 480};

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
        EXPECT_FALSE(cameras.ResultCamera().enabled());
        scene.Tap(kAnywhere);
        scene.TapOn(c.button);
        EXPECT_TRUE(scene.Window<Window_Result>().IsShown());
        EXPECT_EQ(scene.Object("WinHolder").activeSelf(), c.won);
        EXPECT_EQ(scene.Object("LoseHolder").activeSelf(), !c.won);
        for (const char* system : {"WinConfetti", "WinConfettiWhite", "WinConfettiBlue"})
            EXPECT_EQ(Playing(scene, system), c.won) << system;
        for (const char* system : {"LoseRain", "LoseRainDark"}) EXPECT_EQ(Playing(scene, system), !c.won) << system;
        EXPECT_EQ(scene.Object("ScoreText").GetComponent<engine::RichText>()->text, "score 1");
        EXPECT_TRUE(cameras.ResultCamera().enabled());
        EXPECT_TRUE(cameras.GameplayCamera().enabled()) << "the result draws over the gameplay image";
        scene.TapOn(c.won ? "WinButton" : "LoseButton");
        EXPECT_FALSE(cameras.ResultCamera().enabled());
    }
}

TEST(FrameworkWindows, HideGameplayLetsTheResultCameraDrawAlone) {
    FrameworkFixture scene;
    testsupport::SetFields(scene.Window<Window_Result>(), {{"hideGameplay", true}});
    CameraManager& cameras = *CameraManager::Instance();
    ASSERT_EQ(cameras.GameplayCameraData().cameraStack.size(), 1u);
    scene.Step();
    EXPECT_TRUE(cameras.GameplayCameraData().cameraStack.empty());
    EXPECT_EQ(cameras.ResultCameraData().renderType, engine::CameraRenderData::RenderType::Base);
    scene.Tap(kAnywhere);
    scene.TapOn("DebugWin");
    EXPECT_TRUE(cameras.ResultCamera().enabled());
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
    EXPECT_FALSE(log.Contains("Lvl started 0"));
}

TEST(FrameworkWindows, TheLevelLabelCountsFromOne) {
    FrameworkFixture scene;
    scene.Step();
    EXPECT_EQ(scene.LevelLabel(), "LEVEL 1");
    for (int i = 0; i < 3; ++i) {
        scene.Tap(kAnywhere);
        scene.TapOn("DebugWin");
        scene.TapOn("WinButton");
    }
    EXPECT_EQ(Orbel::PlayerStats::PlayerStatistics::Level(), 3);
    EXPECT_EQ(scene.LevelLabel(), "LEVEL 4");
}
