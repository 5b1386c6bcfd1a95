#pragma once

#include "engine/math/Color32.h"

namespace engine {

// An RGBA colour with float channels, nominally in [0,1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    Color() = default;
    Color(float red, float green, float blue) : Color(red, green, blue, 1.0f) {}
    Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

    static Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    // The engine's yellow is a warm one rather than pure (1, 1, 0).
    static Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }

    // Channel-wise blend; t is clamped to [0,1].
    static Color Lerp(const Color& from, const Color& to, float t);

    // Each channel clamped to [0,1], scaled to 0..255 and rounded.
    Color32 ToColor32() const;
    static Color FromColor32(const Color32& c);

    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

inline Color operator*(float s, const Color& c) { return c * s; }

}  // namespace engine
