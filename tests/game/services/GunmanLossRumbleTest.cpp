/*
 * Plays the shipped Gameplay scene on a desktop engine whose vibration plug-in records its calls,
 * kills one of the player's gunmen and collects the rumbles requested. The test does this with the
 * vibration switch on and off, expecting exactly one short rumble and then none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/DesktopJavaBridge.h"
#include "engine/platform/VibrateControllerPlugin.h"
#include "engine/runtime/Engine.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"
#include "game/combat/Unit.h"
#include "game/services/Vibrator.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Frame.h"

namespace {

using testsupport::kFrame;

// The rumbles the shipped match asks for when one of the player's gunmen dies, with vibration on or off.
std::vector<std::string> RumblesAfterAPlayerGunmanDies(bool canVibrate) {
    engine::Engine eng(testsupport::TestOptions(testsupport::GameAssetsRoot()));
    engine::VibrateControllerPlugin::RegisterWithAnswers(eng.javaBridge(), engine::HapticAnswers::Rumble());
    // Must follow the creation of the engine, because a new engine turns the switch back on.
    Orbel::Vibrator::Vibrator::canVibrate = canVibrate;
    _GameManager::currentLevel = 0;
    eng.LoadScene("Gameplay");
    // Gives the scene time to start and the gunmen time to register; the list is empty until they
    // do.
    eng.Advance(0.5f, kFrame);
    std::vector<Unit*>& gunmen = _GameManager::stageProgressManager()->getPlayerUnits();
    EXPECT_FALSE(gunmen.empty());
    if (!gunmen.empty()) gunmen.front()->MinusHP(1000000);
    eng.Advance(0.5f, kFrame);
    std::vector<std::string> rumbles;
    // The record also holds queries such as HasVibrator, which the prefix leaves out.
    for (const std::string& call : eng.javaBridge().Objects<engine::VibrateControllerPlugin>().front()->calls())
        if (call.starts_with("Vibrate")) rumbles.push_back(call);
    return rumbles;
}

TEST(GunmanLossRumble, APlayerGunmanLostRumblesOnceUnlessVibrationIsOff) {
    EXPECT_EQ(RumblesAfterAPlayerGunmanDies(true), std::vector<std::string>{"Vibrate(60, -1)"});
    EXPECT_TRUE(RumblesAfterAPlayerGunmanDies(false).empty());
}

}  // namespace
