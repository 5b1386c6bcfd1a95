#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/platform/JavaObject.h"
#include "game/services/VibrationEffectSupport.h"

namespace Orbel::Vibrator {

/// The bridge to the device's vibration plug-in "com.example.vibratecontroller.VibrateController": one
/// plug-in object from creation to destruction, support queries and vibration requests passed on as they
/// are. Where the plug-in cannot be made or a call fails, the reason is logged once per call and the
/// device counts as unable: queries answer false or none, requests do nothing.
class Vibrator : public engine::Behaviour {
public:
    /// A global switch; HasVibrator() is false while it is false.
    static bool canVibrate;

    void Awake() override;
    void OnDestroy() override;

    bool HasVibrator() const { return _hasVibrator && canVibrate; }
    bool HasAmplitudeControl();
    bool IsVibrationEffectsSupported();
    bool IsPredefinedEffectsSupported();
    bool IsCompositionsSupported();
    /// By effect, in the order EFFECT_CLICK, EFFECT_DOUBLE_CLICK, EFFECT_TICK, EFFECT_HEAVY_CLICK; none
    /// when the plug-in cannot say.
    std::optional<std::vector<VibrationEffectSupport>> EffectSupported();
    /// By primitive, in the order of kCompositionPrimitives; none when the plug-in cannot say.
    std::optional<std::vector<bool>> PrimitivesSupported();

    void Vibrate(int64_t duration, int32_t amplitude);
    void VibratePredefined(int32_t effectId);
    void VibrateWaveform(const std::vector<int64_t>& timings, const std::vector<int32_t>& amplitudes, int32_t repeat);
    void VibrateWaveform(const std::vector<int64_t>& timings, int32_t repeat);
    void VibrateComposition(const std::vector<int32_t>& primitiveIds);
    void Cancel();

    static void Describe(engine::TypeBuilder<Vibrator>& type);

private:
    /// Runs one call on the plug-in; on a bridge error logs it and gives `fallback`.
    template <class R, class Call>
    R Ask(const char* method, R fallback, Call&& call);
    void Tell(const char* method, const std::vector<engine::JavaValue>& arguments);

    engine::JavaObject vibrator;
    bool _hasVibrator = false;
};

}  // namespace Orbel::Vibrator
