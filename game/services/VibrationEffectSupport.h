#pragma once
#include <cstdint>
#include <string>

namespace Orbel::Vibrator {

/// Whether a device plays a predefined effect, by Android's platform values.
enum class VibrationEffectSupport : int32_t {
    VIBRATION_EFFECT_SUPPORT_UNKNOWN = 0,
    VIBRATION_EFFECT_SUPPORT_YES = 1,
    VIBRATION_EFFECT_SUPPORT_NO = 2
};

/// The member's name, or the number for a value without one.
std::string ToString(VibrationEffectSupport support);

}  // namespace Orbel::Vibrator
