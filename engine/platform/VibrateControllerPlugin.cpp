/*
 * Answers capability queries from the answers given at construction and turns vibration calls into
 * a RumblePattern that plays over time. Every entry of the method table is wrapped by Method,
 * which records the call before running its body; the body of a vibration call then hands a
 * pattern to Play or says through Reject why it does not. Play and Tick both end in Drive, which
 * looks up the pattern at the elapsed time and is the one place that commands the motor.
 */
#include "engine/platform/VibrateControllerPlugin.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/DesktopJavaBridge.h"

namespace engine {

namespace {
using Segments = std::vector<RumblePattern::Segment>;

// Android's predefined effects, as pulses a rumble motor can play.
std::optional<Segments> EffectPulses(int32_t effect) {
    // Each segment is a length in milliseconds and a strength from 0 to 1, with 0 as a pause: the
    // double click is 20 on, 80 off and 20 on, 120 ms in all. An unlisted id gives nullopt, which
    // the caller turns into a logged refusal.
    switch (effect) {
        case 0: return Segments{{20, 1.0f}};                          // click
        case 1: return Segments{{20, 1.0f}, {80, 0.0f}, {20, 1.0f}};  // double click
        case 2: return Segments{{10, 0.4f}};                          // tick
        case 5: return Segments{{40, 1.0f}};                          // heavy click
        default: return std::nullopt;
    }
}

// Android's composition primitives, likewise.
std::optional<Segments> PrimitivePulses(int32_t primitive) {
    switch (primitive) {
        case 1: return Segments{{20, 1.0f}};                           // click
        case 4: return Segments{{40, 0.3f}, {40, 0.7f}, {40, 1.0f}};   // quick rise
        case 5: return Segments{{100, 0.2f}, {100, 0.5f}, {100, 0.8f}};  // slow rise
        case 6: return Segments{{40, 1.0f}, {40, 0.6f}, {40, 0.2f}};   // quick fall
        case 7: return Segments{{10, 0.4f}};                           // tick
        default: return std::nullopt;
    }
}

// An empty optional becomes a default-constructed JavaValue, the same value the void methods
// return.
template <class T>
JavaValue Optional(const std::optional<T>& value) {
    return value ? JavaValue(*value) : JavaValue();
}

std::string Arguments(const std::vector<JavaValue>& arguments) {
    std::string text;
    for (size_t i = 0; i < arguments.size(); ++i) text += (i ? ", " : "") + arguments[i].ToString();
    return text;
}
}  // namespace

// The bodies capture `this`, so the plug-in must stay at one address for as long as its methods
// can be called; both factories below create it on the heap. The five boolean answers are copied
// into their bodies here, while the two array answers are read from answers_ at each call.
VibrateControllerPlugin::VibrateControllerPlugin(HapticAnswers answers, std::unique_ptr<HapticDevice> device)
    : answers_(std::move(answers)), device_(std::move(device)) {
    using T = JavaType;
    const auto answer = [](bool value) { return [value](const std::vector<JavaValue>&) { return JavaValue(value); }; };
    methods_ = {
        Method("HasVibrator", {}, T::Boolean, answer(answers_.hasVibrator)),
        Method("HasAmplitudeControl", {}, T::Boolean, answer(answers_.hasAmplitudeControl)),
        Method("IsVibrationEffectsSupported", {}, T::Boolean, answer(answers_.vibrationEffects)),
        Method("IsPredefinedEffectsSupported", {}, T::Boolean, answer(answers_.predefinedEffects)),
        Method("IsCompositionsSupported", {}, T::Boolean, answer(answers_.compositions)),
        Method("EffectSupported", {}, T::IntArray, [this](const auto&) { return Optional(answers_.effectSupport); }),
        Method("PrimitivesSupported", {}, T::BooleanArray,
               [this](const auto&) { return Optional(answers_.primitiveSupport); }),
        Method("Vibrate", {T::Long, T::Int}, T::Void,
               [this](const auto& a) {
                   Play(RumblePattern({{a[0].template As<int64_t>(), RumblePattern::Strength(a[1].template As<int32_t>())}}, -1));
                   return JavaValue();
               }),
        Method("VibratePredefined", {T::Int}, T::Void,
               [this](const auto& a) {
                   if (auto pulses = EffectPulses(a[0].template As<int32_t>())) Play(RumblePattern(*pulses, -1));
                   else Reject("no such effect");
                   return JavaValue();
               }),
        Method("VibrateWaveform", {T::LongArray, T::IntArray, T::Int}, T::Void,
               [this](const auto& a) {
                   // The null check has to come before the arrays are read. The comma expression
                   // logs the refusal and then yields the empty result.
                   if (a[0].isNull() || a[1].isNull()) return Reject("no timings or amplitudes"), JavaValue();
                   const auto& timings = a[0].template As<std::vector<int64_t>>();
                   const auto& amplitudes = a[1].template As<std::vector<int32_t>>();
                   const int32_t repeat = a[2].template As<int32_t>();
                   // Valid repeat values run from -1, which means no repeat, to the last index:
                   // three timings accept -1, 0, 1 and 2. The size is cast to a signed type
                   // because comparing -1 with an unsigned size would turn it into a huge number
                   // and refuse it.
                   if (timings.size() != amplitudes.size()) Reject("timings and amplitudes differ in length");
                   else if (repeat < -1 || repeat >= static_cast<int32_t>(timings.size())) Reject("repeat index out of range");
                   else Play(RumblePattern::Waveform(timings, amplitudes, repeat));
                   return JavaValue();
               }),
        Method("VibrateWaveform", {T::LongArray, T::Int}, T::Void,
               [this](const auto& a) {
                   if (a[0].isNull()) return Reject("no timings"), JavaValue();
                   const auto& timings = a[0].template As<std::vector<int64_t>>();
                   const int32_t repeat = a[1].template As<int32_t>();
                   if (repeat < -1 || repeat >= static_cast<int32_t>(timings.size())) Reject("repeat index out of range");
                   else Play(RumblePattern::Waveform(timings, {}, repeat));
                   return JavaValue();
               }),
        Method("VibrateComposition", {T::IntArray}, T::Void,
               [this](const auto& a) {
                   if (a[0].isNull()) return Reject("no primitives"), JavaValue();
                   // Pulses are gathered first and played only once every id is known, so one
                   // unknown id refuses the whole composition. Ids 1 and 7 give 20 ms at 1.0
                   // followed directly by 10 ms at 0.4.
                   Segments all;
                   for (int32_t id : a[0].template As<std::vector<int32_t>>()) {
                       const auto pulses = PrimitivePulses(id);
                       if (!pulses) return Reject("no such primitive " + std::to_string(id)), JavaValue();
                       all.insert(all.end(), pulses->begin(), pulses->end());
                   }
                   Play(RumblePattern(std::move(all), -1));
                   return JavaValue();
               }),
        Method("Cancel", {}, T::Void, [this](const auto&) { return Play({}), JavaValue(); }),
    };
}

JavaMethod VibrateControllerPlugin::Method(std::string name, std::vector<JavaType> parameters, JavaType returns,
                                           std::function<JavaValue(const std::vector<JavaValue>&)> body) {
    // A copy for the log, taken before `name` is moved into the returned method.
    const std::string logged = name;
    return {std::move(name), std::move(parameters), returns,
            [this, logged, body = std::move(body)](const std::vector<JavaValue>& arguments) {
                // Recorded before the body runs, because Reject names the refused call by reading
                // the last entry.
                calls_.push_back(logged + "(" + Arguments(arguments) + ")");
                return body(arguments);
            }};
}

void VibrateControllerPlugin::Register(DesktopJavaBridge& bridge,
                                       std::function<std::unique_ptr<HapticDevice>()> openDevice) {
    bridge.RegisterClass(kClassName, [openDevice](const std::vector<JavaValue>& arguments) -> std::unique_ptr<JavaPlugin> {
        if (arguments.size() != 1 || !JavaAccepts(JavaType::Object, arguments[0].type())) return nullptr;
        // Opened once per constructed object and only after the arguments are accepted, so a
        // refused construction opens no device. The answers are chosen before the device is moved
        // into the plug-in, which would leave this pointer null.
        std::unique_ptr<HapticDevice> device = openDevice();
        const HapticAnswers answers = device ? HapticAnswers::Rumble() : HapticAnswers::None();
        return std::make_unique<VibrateControllerPlugin>(answers, std::move(device));
    });
}

void VibrateControllerPlugin::RegisterWithAnswers(DesktopJavaBridge& bridge, HapticAnswers answers) {
    bridge.RegisterClass(kClassName, [answers](const std::vector<JavaValue>& arguments) -> std::unique_ptr<JavaPlugin> {
        if (arguments.size() != 1 || !JavaAccepts(JavaType::Object, arguments[0].type())) return nullptr;
        return std::make_unique<VibrateControllerPlugin>(answers, nullptr);
    });
}

// Must be called from a body wrapped by Method, since calls_ may not be empty here. It only logs:
// a pattern that is already playing goes on.
void VibrateControllerPlugin::Reject(const std::string& why) {
    Log::Warning("[VibrateController] {}: {}", calls_.back(), why);
}

// Replaces the current pattern instead of queueing behind it, and restarts its clock at zero.
// Drive runs at once so that the change does not wait for the next Tick.
void VibrateControllerPlugin::Play(RumblePattern pattern) {
    pattern_ = std::move(pattern);
    elapsedMs_ = 0;
    Drive();
}

void VibrateControllerPlugin::Tick(float seconds) {
    elapsedMs_ += static_cast<double>(seconds) * 1000.0;
    Drive();
}

void VibrateControllerPlugin::Drive() {
    const RumblePattern::Level level = pattern_.At(static_cast<int64_t>(elapsedMs_));
    // Without a device the strength is always 0 and equals the initial strength_, so the early
    // return below is always taken and the null device_ is never used.
    const float strength = device_ ? level.strength : 0.0f;
    // A motor is told how long to run; a level that outlasts what it was told is told again.
    const bool told = strength == strength_ && (strength == 0 || elapsedMs_ < toldUntilMs_);
    if (told) return;
    strength_ = strength;
    // On the pattern's own clock: a level with 50 ms left at time 0 is covered until 50, so a tick
    // at 16 ms with the same strength sends nothing.
    toldUntilMs_ = elapsedMs_ + static_cast<double>(level.millisecondsLeft);
    // A negative remainder is raised to 0 first, as the unsigned cast would make it a very long
    // run.
    device_->Rumble(strength, static_cast<uint32_t>(std::max<int64_t>(level.millisecondsLeft, 0)));
}

}  // namespace engine
