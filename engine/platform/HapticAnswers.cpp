/*
 * Describes a motor that can do everything: four effects all answer 1 (yes), and five primitives
 * all answer true.
 */
#include "engine/platform/HapticAnswers.h"

namespace engine {

HapticAnswers HapticAnswers::Rumble() {
    return {.hasVibrator = true,
            .hasAmplitudeControl = true,
            .vibrationEffects = true,
            .predefinedEffects = true,
            .compositions = true,
            .effectSupport = std::vector<int32_t>(4, 1),
            .primitiveSupport = std::vector<bool>(5, true)};
}

}  // namespace engine
