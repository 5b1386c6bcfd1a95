#pragma once
#include <cstdint>
#include <string>

namespace Orbel::Vibrator {

/// Android's predefined vibration effects, by their platform values.
enum class VibrationEffect : int32_t { EFFECT_CLICK = 0, EFFECT_DOUBLE_CLICK = 1, EFFECT_TICK = 2, EFFECT_HEAVY_CLICK = 5 };

/// The members in the order the plug-in answers about them.
inline constexpr VibrationEffect kVibrationEffects[] = {VibrationEffect::EFFECT_CLICK, VibrationEffect::EFFECT_DOUBLE_CLICK,
                                                        VibrationEffect::EFFECT_TICK, VibrationEffect::EFFECT_HEAVY_CLICK};

/// The member's name, or the number for a value without one.
std::string ToString(VibrationEffect effect);

}  // namespace Orbel::Vibrator
