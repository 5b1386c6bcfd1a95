#pragma once
#include <cstdint>
#include <string>

namespace Orbel::Vibrator {

/// Android's vibration composition primitives, by their platform values.
enum class CompositionPrimitiveId : int32_t {
    PRIMITIVE_CLICK = 1,
    PRIMITIVE_QUICK_RISE = 4,
    PRIMITIVE_SLOW_RISE = 5,
    PRIMITIVE_QUICK_FALL = 6,
    PRIMITIVE_TICK = 7
};

/// The members in the order the plug-in answers about them.
inline constexpr CompositionPrimitiveId kCompositionPrimitives[] = {
    CompositionPrimitiveId::PRIMITIVE_CLICK, CompositionPrimitiveId::PRIMITIVE_QUICK_RISE,
    CompositionPrimitiveId::PRIMITIVE_SLOW_RISE, CompositionPrimitiveId::PRIMITIVE_QUICK_FALL,
    CompositionPrimitiveId::PRIMITIVE_TICK};

/// The member's name, or the number for a value without one.
std::string ToString(CompositionPrimitiveId primitive);

}  // namespace Orbel::Vibrator
