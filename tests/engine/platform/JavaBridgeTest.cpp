#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DesktopJavaBridge.h"
#include "engine/platform/DesktopPlugins.h"
#include "engine/platform/JavaError.h"
#include "engine/platform/JavaObject.h"
#include "engine/platform/RumblePattern.h"
#include "engine/platform/VibrateControllerPlugin.h"
#include "engine/runtime/Engine.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::JavaType;
using engine::JavaValue;
using Longs = std::vector<int64_t>;
using Ints = std::vector<int32_t>;

// A class with two overloads of one name and two of another that only nulls cannot tell apart.
class Overloads : public engine::JavaPlugin {
public:
    // The assignment notes which overload ran, and the comma then yields an empty JavaValue as the
    // void result. Count answers the int it declares, while Liar declares a boolean and answers an
    // int, so its mismatch shows only in the value returned. The lambdas capture this, so the
    // table must not outlive or leave its object.
    Overloads() {
        methods_ = {{"VibrateWaveform", {JavaType::LongArray, JavaType::IntArray, JavaType::Int}, JavaType::Void,
                     [this](const auto&) { return chosen = "timings, amplitudes, repeat", JavaValue(); }},
                    {"VibrateWaveform", {JavaType::LongArray, JavaType::Int}, JavaType::Void,
                     [this](const auto&) { return chosen = "timings, repeat", JavaValue(); }},
                    {"Either", {JavaType::IntArray}, JavaType::Void, [](const auto&) { return JavaValue(); }},
                    {"Either", {JavaType::LongArray}, JavaType::Void, [](const auto&) { return JavaValue(); }},
                    {"Count", {}, JavaType::Int, [](const auto&) { return JavaValue(int32_t{3}); }},
                    {"Liar", {}, JavaType::Boolean, [](const auto&) { return JavaValue(int32_t{3}); }}};
    }
    const std::vector<engine::JavaMethod>& Methods() const override { return methods_; }
    std::string chosen;

private:
    std::vector<engine::JavaMethod> methods_;
};

class JavaBridgeTest : public testing::Test {
protected:
    // A factory that returns null refuses its arguments, which the caller sees as a "no
    // constructor" error.
    JavaBridgeTest() {
        bridge.RegisterClass("test.Overloads", [](const std::vector<JavaValue>& arguments) {
            return arguments.empty() ? std::make_unique<Overloads>() : nullptr;
        });
    }
    // Needs a live Overloads object, since back() on an empty list is undefined.
    Overloads& Plugin() { return *bridge.Objects<Overloads>().back(); }

    // Must stay declared before the bridge reference, because members are initialised in
    // declaration order and the reference comes from the engine.
    engine::Engine eng{testsupport::TestOptions()};
    engine::DesktopJavaBridge& bridge = eng.javaBridge();
};

struct OverloadCase {
    std::vector<JavaValue> arguments;
    std::string chosen;
};

TEST_F(JavaBridgeTest, OverloadsAreChosenByTheArgumentTypes) {
    // An untyped null fits an array parameter. In the last two cases the number of arguments
    // decides: null and 0 fit only the two-parameter form, and two nulls and 0 only the
    // three-parameter form.
    const std::vector<OverloadCase> cases = {
        {{Longs{0, 200}, Ints{0, 255}, int32_t{-1}}, "timings, amplitudes, repeat"},
        {{Longs{0, 200}, int32_t{0}}, "timings, repeat"},
        {{JavaValue(), int32_t{0}}, "timings, repeat"},
        {{JavaValue(), JavaValue(), int32_t{0}}, "timings, amplitudes, repeat"},
    };
    engine::JavaObject object("test.Overloads", {});
    for (const OverloadCase& c : cases) {
        object.Call("VibrateWaveform", c.arguments);
        EXPECT_EQ(Plugin().chosen, c.chosen) << engine::JavaSignature(c.arguments);
    }
}

// The call receives a fresh object, which the cases about construction and static fields ignore.
struct ErrorCase {
    std::string what;
    std::function<void(engine::JavaObject&)> call;
    std::string message;
};

TEST_F(JavaBridgeTest, CallsThatCannotBeMadeThrowAClearErrorAndChangeNothing) {
    // The message depends on how far the lookup gets. An unknown name is reported alone, a known
    // name with unfitting arguments is reported with their types, and a null that fits both forms
    // of Either is ambiguous. Count fails on its declared type and Liar on its actual answer. In
    // the last case the comma operator disposes of the object before the call.
    const std::vector<ErrorCase> cases = {
        {"unknown class", [](auto&) { engine::JavaObject("test.Missing", {}); }, "no class test.Missing"},
        {"constructor arguments", [](auto&) { engine::JavaObject("test.Overloads", {int32_t{1}}); },
         "no constructor test.Overloads(int)"},
        {"unknown static field", [](auto&) { engine::JavaObject::GetStatic(engine::kJavaPlayerClass, "nothing"); },
         "no static field nothing in org.flotilla.engine.GamePlayer"},
        {"unknown method", [](auto& o) { o.Call("Vibrate"); }, "no method Vibrate in test.Overloads"},
        {"wrong argument types", [](auto& o) { o.Call("VibrateWaveform", {Ints{1, 2}, int64_t{0}}); },
         "no method test.Overloads.VibrateWaveform(int[], long)"},
        {"null fits both overloads", [](auto& o) { o.Call("Either", {JavaValue()}); },
         "ambiguous call test.Overloads.Either(null)"},
        {"wrong result kind", [](auto& o) { o.CallBoolean("Count"); }, "test.Overloads.Count() returns int, not boolean"},
        {"answer of another kind", [](auto& o) { o.CallBoolean("Liar"); }, "test.Overloads.Liar() answered a int"},
        {"released object", [](auto& o) { o.Dispose(), o.Call("Count"); }, "call of Count on no object"},
    };
    for (const ErrorCase& c : cases) {
        // Each case gets its own object because one of them disposes of it; leaving the loop body
        // releases the rest.
        engine::JavaObject object("test.Overloads", {});
        try {
            c.call(object);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const engine::JavaError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
    // Every object made above is released again; only the activity of the player class stays.
    EXPECT_TRUE(bridge.Objects<Overloads>().empty());
}

TEST_F(JavaBridgeTest, ARawHandleCannotReachAReleasedObject) {
    // Create returns a bare handle with no JavaObject to release it, so the test does so itself.
    const engine::JavaHandle handle = bridge.Create("test.Overloads", {});
    bridge.Release(handle);
    // Count exists and does return an int, so only the released handle can cause the error.
    EXPECT_THROW(bridge.Call(handle, "Count", {}, JavaType::Int), engine::JavaError);
    bridge.Release(handle);  // a second release does nothing
}

// A time in milliseconds from the start of a pattern, with the strength expected then and the time
// left in the current segment. Past the end of a pattern that does not repeat, both are 0.
struct PatternCase {
    int64_t at;
    float strength;
    int64_t left;
};

TEST(RumblePattern, WaveformsAlternateOffAndOnAndRepeatFromTheirIndex) {
    // Off 0, on 200, off 100, on 300; looping: then again from the off-segment at index 2.
    const engine::RumblePattern once = engine::RumblePattern::Waveform({0, 200, 100, 300}, {}, -1);
    // One pass lasts 600 ms, and the repeated part, segments 2 and 3, lasts 400 ms. Time 850 is
    // 250 ms into the repeat: the 100 ms off are over and 150 of the 300 ms on remain. Time 1000
    // starts the repeated part anew.
    const engine::RumblePattern looping = engine::RumblePattern::Waveform({0, 200, 100, 300}, {}, 2);
    // Given amplitudes replace the off and on alternation, so even segment 0 rumbles: 51 of 255 is
    // 0.2, and -1 gives full strength.
    const engine::RumblePattern shaded = engine::RumblePattern::Waveform({100, 100}, {51, -1}, -1);
    // A segment includes its start but not its end: 199 still has 1 ms of the first rumble, while
    // 300 already belongs to the next one with its whole 300 ms left.
    const std::vector<std::pair<const engine::RumblePattern*, PatternCase>> cases = {
        {&once, {0, 1, 200}},    {&once, {199, 1, 1}},     {&once, {250, 0, 50}},   {&once, {300, 1, 300}},
        {&once, {600, 0, 0}},    {&looping, {600, 0, 100}}, {&looping, {850, 1, 150}}, {&looping, {1000, 0, 100}},
        {&shaded, {50, 0.2f, 50}}, {&shaded, {150, 1, 50}}, {&shaded, {200, 0, 0}},
    };
    for (const auto& [pattern, c] : cases) {
        const engine::RumblePattern::Level level = pattern->At(c.at);
        EXPECT_FLOAT_EQ(level.strength, c.strength) << "at " << c.at;
        EXPECT_EQ(level.millisecondsLeft, c.left) << "at " << c.at;
    }
    // A repeat of nothing but empty segments would never end: it plays once.
    EXPECT_EQ(engine::RumblePattern::Waveform({0, 0}, {}, 0).At(5).strength, 0);
}

// A motor that remembers what it was told.
class RecordingMotor : public engine::HapticDevice {
public:
    // The list belongs to the test, which can therefore read it while the plugin owns the motor;
    // it must outlive the motor.
    explicit RecordingMotor(std::vector<std::pair<float, uint32_t>>& told) : told_(told) {}
    std::string name() const override { return "recording motor"; }
    void Rumble(float strength, uint32_t milliseconds) override { told_.emplace_back(strength, milliseconds); }

private:
    std::vector<std::pair<float, uint32_t>>& told_;
};

TEST_F(JavaBridgeTest, TheVibrationPluginRumblesItsMotorOverTimeAndLogsEveryCall) {
    std::vector<std::pair<float, uint32_t>> told;
    // The class must be registered before the object below is created by name. The factory holds a
    // reference to the local list, so it must not run after this test.
    engine::VibrateControllerPlugin::Register(bridge, [&] { return std::make_unique<RecordingMotor>(told); });
    const JavaValue activity = engine::JavaObject::GetStatic(engine::kJavaPlayerClass, "currentActivity");
    engine::JavaObject plugin(engine::VibrateControllerPlugin::kClassName, {activity});
    // This refers to the plugin behind the handle and is valid only until that object is released.
    const auto& stub = *bridge.Objects<engine::VibrateControllerPlugin>().front();

    EXPECT_TRUE(plugin.CallBoolean("HasVibrator"));
    plugin.Call("VibrateWaveform", {Longs{0, 200, 100, 300}, int32_t{-1}});
    for (int frame = 0; frame < 40; ++frame) eng.Step(1.0f / 60);  // 0.67 s: past the end
    // No frame is stepped between these two calls, so both must reach the motor at once and not
    // wait for the next frame.
    plugin.Call("Vibrate", {int64_t{50}, int32_t{51}});
    plugin.Call("Cancel");

    // The leading off segment of 0 ms gives no command, so the list opens with the 200 ms rumble.
    // The fourth entry is the stop at the pattern's end, the fifth comes from Vibrate, with 51 of
    // 255 as 0.2, and the last from Cancel.
    const std::vector<std::pair<float, uint32_t>> expected = {{1.0f, 200}, {0.0f, 100}, {1.0f, 300}, {0.0f, 0},
                                                              {0.2f, 50},  {0.0f, 0}};
    // The loop indexes both lists by the same i, so a difference in length has to end the test
    // here.
    ASSERT_EQ(told.size(), expected.size());
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_NEAR(told[i].first, expected[i].first, 1e-6) << i;
        // The frames fall a little after each change, so a level runs a few milliseconds short of its length.
        EXPECT_NEAR(told[i].second, expected[i].second, 17) << i;
    }
    EXPECT_EQ(stub.calls(), (std::vector<std::string>{"HasVibrator()", "VibrateWaveform([0, 200, 100, 300], -1)",
                                                      "Vibrate(50, 51)", "Cancel()"}));
}

TEST_F(JavaBridgeTest, WithoutAMotorThePluginReportsNoVibratorAndCannotSay) {
    // An empty pointer from the factory means that there is no motor; the plugin must still be
    // created and answer calls.
    engine::VibrateControllerPlugin::Register(bridge, [] { return std::unique_ptr<engine::HapticDevice>(); });
    engine::JavaObject plugin(engine::VibrateControllerPlugin::kClassName,
                              {engine::JavaObject::GetStatic(engine::kJavaPlayerClass, "currentActivity")});
    EXPECT_FALSE(plugin.CallBoolean("HasVibrator"));
    // A missing array means the answer is unknown, which differs from an empty array.
    EXPECT_EQ(plugin.CallIntArray("EffectSupported"), std::nullopt);
    EXPECT_EQ(plugin.CallBooleanArray("PrimitivesSupported"), std::nullopt);
    plugin.Call("VibrateWaveform", {JavaValue(), int32_t{0}});  // no timings: nothing to play, no crash
    EXPECT_EQ(bridge.Objects<engine::VibrateControllerPlugin>().front()->strength(), 0);
}

}  // namespace
