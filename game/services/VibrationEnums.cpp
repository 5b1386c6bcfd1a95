/*
 * Gives the vibration enums readable names for display. Each overload switches over the named
 * members and hands everything else to one shared helper that prints the number.
 */
#include "game/services/CompositionPrimitiveId.h"
#include "game/services/VibrationEffect.h"
#include "game/services/VibrationEffectSupport.h"

namespace Orbel::Vibrator {

namespace {
// Shared by the three overloads; the cast is needed because a scoped enum does not convert to an
// integer by itself.
template <class Enum>
std::string Number(Enum value) {
    return std::to_string(static_cast<int32_t>(value));
}
}  // namespace

std::string ToString(VibrationEffect effect) {
    // There is no default case, so a compiler that checks enum switches can point out a member
    // added without a name here.
    switch (effect) {
        case VibrationEffect::EFFECT_CLICK: return "EFFECT_CLICK";
        case VibrationEffect::EFFECT_DOUBLE_CLICK: return "EFFECT_DOUBLE_CLICK";
        case VibrationEffect::EFFECT_TICK: return "EFFECT_TICK";
        case VibrationEffect::EFFECT_HEAVY_CLICK: return "EFFECT_HEAVY_CLICK";
    }
    // Reached by values outside the enum, which can occur because Vibrator casts the plug-in's
    // integers unchecked. An effect of 3 prints as "3".
    return Number(effect);
}

std::string ToString(VibrationEffectSupport support) {
    switch (support) {
        case VibrationEffectSupport::VIBRATION_EFFECT_SUPPORT_UNKNOWN: return "VIBRATION_EFFECT_SUPPORT_UNKNOWN";
        case VibrationEffectSupport::VIBRATION_EFFECT_SUPPORT_YES: return "VIBRATION_EFFECT_SUPPORT_YES";
        case VibrationEffectSupport::VIBRATION_EFFECT_SUPPORT_NO: return "VIBRATION_EFFECT_SUPPORT_NO";
    }
    // A support answer of 7, for example, comes out as "7" instead of being lost.
    return Number(support);
}

std::string ToString(CompositionPrimitiveId primitive) {
    switch (primitive) {
        case CompositionPrimitiveId::PRIMITIVE_CLICK: return "PRIMITIVE_CLICK";
        case CompositionPrimitiveId::PRIMITIVE_QUICK_RISE: return "PRIMITIVE_QUICK_RISE";
        case CompositionPrimitiveId::PRIMITIVE_SLOW_RISE: return "PRIMITIVE_SLOW_RISE";
        case CompositionPrimitiveId::PRIMITIVE_QUICK_FALL: return "PRIMITIVE_QUICK_FALL";
        case CompositionPrimitiveId::PRIMITIVE_TICK: return "PRIMITIVE_TICK";
    }
    return Number(primitive);
}

}  // namespace Orbel::Vibrator
