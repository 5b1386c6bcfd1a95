/*
 * Carries vibration queries and requests to a Java plug-in object. Awake creates that object and
 * asks once whether there is a vibrator; OnDestroy disposes of it. Everything between goes through
 * Ask, directly for queries and by way of Tell for requests, so the check for a missing plug-in
 * and the handling of Java errors sit in one place.
 */
#include "game/services/Vibrator.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/platform/DesktopPlugins.h"
#include "engine/platform/JavaError.h"

namespace Orbel::Vibrator {

namespace {
constexpr const char* kPluginClass = "com.example.vibratecontroller.VibrateController";
}  // namespace

bool Vibrator::canVibrate = true;

template <class R, class Call>
R Vibrator::Ask(const char* method, R fallback, Call&& call) {
    // Without a plug-in object the fallback comes back silently; Awake has already logged why
    // there is none.
    if (!vibrator) return fallback;
    try {
        return call();
    } catch (const engine::JavaError& e) {
        engine::Log::Error("[Vibrator] {} failed: {}", method, e.what());
        return fallback;
    }
}

void Vibrator::Tell(const char* method, const std::vector<engine::JavaValue>& arguments) {
    // Ask needs a value to return, so the comma expression makes the call and then yields true.
    // The result is dropped, and a failed request shows up only in the log.
    Ask(method, true, [&] { return vibrator.Call(method, arguments), true; });
}

void Vibrator::Awake() {
    try {
        // The plug-in's constructor takes the current activity, so that is fetched first; a
        // failure in either step ends in the same handler.
        const engine::JavaValue activity = engine::JavaObject::GetStatic(engine::kJavaPlayerClass, "currentActivity");
        engine::Log::Info("[Vibrator] Creating vibrator object");
        vibrator = engine::JavaObject(kPluginClass, {activity});
    } catch (const engine::JavaError& e) {
        engine::Log::Error("[Vibrator] no vibration plug-in: {}", e.what());
        // Leaves _hasVibrator false, so HasVibrator() answers false from then on.
        return;
    }
    // Must follow the creation above, or Ask would return the fallback. The answer is kept, so
    // HasVibrator() never calls into Java, while the other queries ask anew each time.
    _hasVibrator = Ask("HasVibrator", false, [&] { return vibrator.CallBoolean("HasVibrator"); });
}

void Vibrator::OnDestroy() { vibrator.Dispose(); }

bool Vibrator::HasAmplitudeControl() {
    return Ask("HasAmplitudeControl", false, [&] { return vibrator.CallBoolean("HasAmplitudeControl"); });
}

bool Vibrator::IsVibrationEffectsSupported() {
    return Ask("IsVibrationEffectsSupported", false, [&] { return vibrator.CallBoolean("IsVibrationEffectsSupported"); });
}

bool Vibrator::IsPredefinedEffectsSupported() {
    return Ask("IsPredefinedEffectsSupported", false, [&] { return vibrator.CallBoolean("IsPredefinedEffectsSupported"); });
}

bool Vibrator::IsCompositionsSupported() {
    return Ask("IsCompositionsSupported", false, [&] { return vibrator.CallBoolean("IsCompositionsSupported"); });
}

std::optional<std::vector<VibrationEffectSupport>> Vibrator::EffectSupported() {
    const auto answer = Ask("EffectSupported", std::optional<std::vector<int32_t>>(),
                            [&] { return vibrator.CallIntArray("EffectSupported"); });
    if (!answer) return std::nullopt;
    std::vector<VibrationEffectSupport> support;
    // Numbers outside the enum are kept as they are, and ToString later prints them as digits.
    for (int32_t value : *answer) support.push_back(static_cast<VibrationEffectSupport>(value));
    return support;
}

std::optional<std::vector<bool>> Vibrator::PrimitivesSupported() {
    return Ask("PrimitivesSupported", std::optional<std::vector<bool>>(),
               [&] { return vibrator.CallBooleanArray("PrimitivesSupported"); });
}

// Requests do not look at canVibrate. A caller that respects the switch asks HasVibrator() first,
// as GunmanLossRumble does.
void Vibrator::Vibrate(int64_t duration, int32_t amplitude) { Tell("Vibrate", {duration, amplitude}); }

void Vibrator::VibratePredefined(int32_t effectId) { Tell("VibratePredefined", {effectId}); }

void Vibrator::VibrateWaveform(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes,
                               int32_t repeat) {
    Tell("VibrateWaveform", {timings, amplitudes, repeat});
}

void Vibrator::VibrateWaveform(const std::vector<int64_t>& timings, int32_t repeat) {
    // Goes out under the same method name as the overload with amplitudes; only the argument list
    // tells the two apart.
    Tell("VibrateWaveform", {timings, repeat});
}

void Vibrator::VibrateComposition(const std::vector<int32_t>& primitiveIds) {
    Tell("VibrateComposition", {primitiveIds});
}

void Vibrator::Cancel() { Tell("Cancel", {}); }

void Vibrator::Describe(engine::TypeBuilder<Vibrator>& type) { type.Base<engine::Behaviour>(); }

}  // namespace Orbel::Vibrator
