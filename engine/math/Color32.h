#pragma once

#include <cstdint>

namespace engine {

// An RGBA colour with 8-bit channels, as stored in textures and assets.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    Color32() = default;
    Color32(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha) : r(red), g(green), b(blue), a(alpha) {}

    // Channel-wise blend rounded to the nearest step; t is clamped to [0,1].
    static Color32 Lerp(const Color32& from, const Color32& to, float t);

    bool operator==(const Color32&) const = default;
};

}  // namespace engine
