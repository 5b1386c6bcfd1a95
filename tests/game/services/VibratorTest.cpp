/*
 * Drives the shipped Haptics scene on a desktop engine and checks the console text, the parsing of
 * typed timings and the calls that reach the vibration plug-in. HapticsScene registers a plug-in
 * with chosen answers before loading the scene, then acts as a player would: typing, pressing
 * buttons and switching the toggle. The tests compare the panel's state and the plug-in's recorded
 * calls, and the last one replaces the plug-in with one that has no methods.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ObjectUtility.h"
#include "engine/platform/DesktopJavaBridge.h"
#include "engine/platform/JavaPlugin.h"
#include "engine/platform/VibrateControllerPlugin.h"
#include "engine/runtime/Engine.h"
#include "game/services/Vibrator.h"
#include "game/services/VibratorController.h"
#include "tests/support/TestEngine.h"
#include "tests/support/Frame.h"

using Orbel::Vibrator::Vibrator;
using Orbel::Vibrator::VibratorController;

namespace {

using testsupport::kFrame;

engine::HapticAnswers KnownAnswers() {
    // The effect codes cover each way of printing: 1 is shown as YES, 2 as NO, 0 as UNKNOWN, and
    // 7, which has no name, as the bare number.
    return {.hasVibrator = true,
            .hasAmplitudeControl = false,
            .vibrationEffects = true,
            .predefinedEffects = false,
            .compositions = true,
            .effectSupport = std::vector<int32_t>{1, 2, 0, 7},
            .primitiveSupport = std::vector<bool>{true, false, true, false, true}};
}

// Must agree with the device facts that HapticsScene sets, since the console is compared as a
// whole.
const std::string kDevice = "[DEVICE] Type: Handheld\n[DEVICE] Model: Test Phone 3\n[DEVICE] Name: bench";
const std::string kQueries =
    "\n[Vibrator] HasVibrator: True\n[Vibrator] HasAmplitudeControl: False\n[Vibrator] IsVibrationEffectsSupported: True"
    "\n[Vibrator] IsPredefinedEffectsSupported: False\n[Vibrator] IsCompositionsSupported: True";

/// The shipped Haptics scene, with a vibration plug-in that gives `answers` and a known device.
class HapticsScene {
public:
    explicit HapticsScene(const engine::HapticAnswers& answers) {
        // The device facts and the plug-in have to be in place before the scene loads, because the
        // panel asks for them when it starts. The step then lets it write its report.
        eng.deviceFacts() = {engine::DeviceType::Handheld, "Test Phone 3", "bench"};
        engine::VibrateControllerPlugin::RegisterWithAnswers(eng.javaBridge(), answers);
        eng.LoadScene("Haptics");
        eng.Step(kFrame);
    }
    VibratorController& panel() { return *engine::FindObjectOfType<VibratorController>(); }
    std::string console() { return engine::FindObjectOfType<engine::RichText>()->text; }
    const std::vector<std::string>& calls() {
        // Takes the first plug-in object made through the bridge, so at least one must exist by
        // now; loading the scene sees to that.
        return eng.javaBridge().Objects<engine::VibrateControllerPlugin>().front()->calls();
    }
    /// The plug-in's vibration calls, without the queries the panel made at start.
    std::vector<std::string> plays() {
        std::vector<std::string> found;
        for (const std::string& call : calls())
            if (call.starts_with("Vibrate") || call.starts_with("Cancel")) found.push_back(call);
        return found;
    }
    /// Types `timings` into the field as a player would and ends the edit.
    void Type(const std::string& timings) {
        // Follows the order of a real edit: select, clear the old text, type, submit. Clearing
        // matters because AppendText adds to what is there.
        engine::InputField& field = *engine::FindObjectOfType<engine::InputField>();
        field.Select();
        field.SetText("");
        field.AppendText(timings);
        field.Submit();
    }
    void Press(const char* button) { engine::GameObject::Find(button)->GetComponent<engine::Button>()->Click(); }
    void SetRepeat(bool on) { engine::FindObjectOfType<engine::Toggle>()->SetIsOn(on); }

    engine::Engine eng{testsupport::TestOptions(testsupport::GameAssetsRoot())};
};

struct ConsoleCase {
    std::string what;
    engine::HapticAnswers answers;
    std::string support;
};

TEST(VibratorController, ConsoleReportsTheDeviceAndWhatItsVibratorSupports) {
    engine::HapticAnswers none = KnownAnswers();
    // An empty optional stands for a null array from the plug-in, which the console shows as NONE.
    none.effectSupport.reset();
    none.primitiveSupport.reset();
    engine::HapticAnswers shortArrays = KnownAnswers();
    // With fewer entries than there are names, the report stops at the end of the array: one
    // effect row and two primitive rows.
    shortArrays.effectSupport = std::vector<int32_t>{2};
    shortArrays.primitiveSupport = std::vector<bool>{false, true};
    const std::vector<ConsoleCase> cases = {
        {"full answers", KnownAnswers(),
         "\n[Vibrator] Effects support:"
         "\n\t EFFECT_CLICK \t| VIBRATION_EFFECT_SUPPORT_YES\n\t EFFECT_DOUBLE_CLICK \t| VIBRATION_EFFECT_SUPPORT_NO"
         "\n\t EFFECT_TICK \t| VIBRATION_EFFECT_SUPPORT_UNKNOWN\n\t EFFECT_HEAVY_CLICK \t| 7"
         "\n[Vibrator] Primitives support:"
         "\n\t PRIMITIVE_CLICK \t| True\n\t PRIMITIVE_QUICK_RISE \t| False\n\t PRIMITIVE_SLOW_RISE \t| True"
         "\n\t PRIMITIVE_QUICK_FALL \t| False\n\t PRIMITIVE_TICK \t| True"},
        {"null arrays", none, "\n[Vibrator] Effects support:\n\tNONE\n[Vibrator] Primitives support:\n\tNONE"},
        {"short arrays", shortArrays,
         "\n[Vibrator] Effects support:\n\t EFFECT_CLICK \t| VIBRATION_EFFECT_SUPPORT_NO"
         "\n[Vibrator] Primitives support:\n\t PRIMITIVE_CLICK \t| False\n\t PRIMITIVE_QUICK_RISE \t| True"},
    };
    for (const ConsoleCase& c : cases) {
        // The report is written at start, so each set of answers needs a scene of its own.
        HapticsScene scene(c.answers);
        EXPECT_EQ(scene.console(), kDevice + kQueries + c.support) << c.what;
    }
}

TEST(VibratorController, ParsedTimingsPlayOnceOrRepeatingByTheToggle) {
    HapticsScene scene(KnownAnswers());
    const std::string before = scene.console();
    scene.Type("0,200,100,300");
    EXPECT_EQ(scene.panel().timings(), (std::vector<int64_t>{0, 200, 100, 300}));
    EXPECT_EQ(scene.panel().parseErrors(), 0);
    scene.SetRepeat(false);
    scene.Press("PlayButton");
    scene.SetRepeat(true);
    scene.Press("PlayButton");
    scene.Press("CancelButton");
    // The last argument is the index to repeat from: -1 plays the pattern once, 0 starts it again
    // from the first timing.
    EXPECT_EQ(scene.plays(), (std::vector<std::string>{"VibrateWaveform([0, 200, 100, 300], -1)",
                                                       "VibrateWaveform([0, 200, 100, 300], 0)", "Cancel()"}));
    // Successful parsing, playing and cancelling write nothing to the console.
    EXPECT_EQ(scene.console(), before);
}

TEST(VibratorController, PiecesThatDoNotParseAreReportedAndBlockPlaying) {
    HapticsScene scene(KnownAnswers());
    const std::string before = scene.console();
    scene.Type("100,abc,,50");
    // A piece that fails leaves 0 in its place, so the others keep their positions. The empty
    // piece between the two commas counts as an error like abc, which makes two.
    EXPECT_EQ(scene.panel().timings(), (std::vector<int64_t>{100, 0, 0, 50}));
    EXPECT_EQ(scene.panel().parseErrors(), 2);
    scene.Press("PlayButton");
    EXPECT_EQ(scene.console(),
              before + "\n[ERROR] Can't parse abc\n[ERROR] Can't parse \n[ERROR] Can't play having 2 parse errors");
    EXPECT_TRUE(scene.plays().empty());
    // Numbers with white space and a sign parse; 32-bit overflow, a sign alone and two signs do not.
    scene.Type(" +7 , -3,2147483648,-,+-1");
    EXPECT_EQ(scene.panel().timings(), (std::vector<int64_t>{7, -3, 0, 0, 0}));
    EXPECT_EQ(scene.panel().parseErrors(), 3);
}

TEST(VibratorController, PlayingBeforeAnyTimingsWereEnteredPlaysNothing) {
    HapticsScene scene(KnownAnswers());
    scene.Press("PlayButton");
    EXPECT_TRUE(scene.plays().empty());
    // No value at all is different from an empty list: it means that no edit has been finished
    // yet.
    EXPECT_EQ(scene.panel().timings(), std::nullopt);
}

TEST(Vibrator, HasVibratorNeedsThePluginsYesAndTheGlobalSwitch) {
    engine::HapticAnswers silent = KnownAnswers();
    silent.hasVibrator = false;
    {
        // The block ends the first engine before the second is built, so the switch left off here
        // is reset by the next one.
        HapticsScene with(KnownAnswers());
        Vibrator& vibrator = *engine::FindObjectOfType<Vibrator>();
        EXPECT_TRUE(vibrator.HasVibrator());
        Vibrator::canVibrate = false;
        EXPECT_FALSE(vibrator.HasVibrator());
        // Nothing but HasVibrator looks at the switch.
        vibrator.Vibrate(30, -1);
        EXPECT_EQ(with.plays().back(), "Vibrate(30, -1)");
    }
    HapticsScene without(silent);  // a new engine turns the switch back on
    EXPECT_TRUE(Vibrator::canVibrate);
    // The switch is on again at this point, so the false comes from the plug-in's answer alone.
    EXPECT_FALSE(engine::FindObjectOfType<Vibrator>()->HasVibrator());
}

// A plug-in of the right class name that answers nothing.
class Mute : public engine::JavaPlugin {
public:
    const std::vector<engine::JavaMethod>& Methods() const override { return methods_; }

private:
    std::vector<engine::JavaMethod> methods_;
};

TEST(Vibrator, APluginThatCannotAnswerLeavesNoVibratorAndThePanelStillShows) {
    engine::Engine eng(testsupport::TestOptions(testsupport::GameAssetsRoot()));
    // Registering under the real plug-in's class name makes the scene create a Mute wherever it
    // asks for that class.
    eng.javaBridge().RegisterClass(engine::VibrateControllerPlugin::kClassName,
                                   [](const auto&) { return std::make_unique<Mute>(); });
    eng.LoadScene("Haptics");
    eng.Step(kFrame);
    Vibrator& vibrator = *engine::FindObjectOfType<Vibrator>();
    EXPECT_FALSE(vibrator.HasVibrator());
    // A missing answer is passed on as no value, not as an empty list of effects.
    EXPECT_EQ(vibrator.EffectSupported(), std::nullopt);
    // No result is checked here; the call simply has to return although the plug-in has no such
    // method.
    vibrator.VibrateWaveform({0, 100}, -1);
    EXPECT_NE(engine::FindObjectOfType<engine::RichText>()->text.find("HasVibrator: False"), std::string::npos);
}

}  // namespace
