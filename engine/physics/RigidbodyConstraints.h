/*
 * Bit flags for frozen axes, with the operators a scoped enum lacks, so sets can be combined and
 * tested without casts at the call site.
 */
#pragma once

namespace engine {

/// Axes of a body's motion that the simulation keeps fixed (world axes), as bit flags.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    // The groups are unions of the single bits: 2 | 4 | 8 = 14 here.
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
// One shared bit is enough: FreezePosition (14) against FreezePositionY (4) gives 4, so true. An
// empty set on either side gives false.
constexpr bool HasAny(RigidbodyConstraints set, RigidbodyConstraints flags) {
    return (set & flags) != RigidbodyConstraints::None;
}

}  // namespace engine
