#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

/// What the vibration plug-in answers about its device: the support queries and the two support arrays
/// (none where the device cannot say).
struct HapticAnswers {
    bool hasVibrator = false;
    bool hasAmplitudeControl = false;
    bool vibrationEffects = false;
    bool predefinedEffects = false;
    bool compositions = false;
    std::optional<std::vector<int32_t>> effectSupport;    // by effect: 0 unknown, 1 yes, 2 no
    std::optional<std::vector<bool>> primitiveSupport;    // by primitive

    /// A desktop motor: rumble of any strength, every effect and primitive played as a pulse pattern.
    static HapticAnswers Rumble();
    /// No motor at all.
    static HapticAnswers None() { return {}; }
};

}  // namespace engine
