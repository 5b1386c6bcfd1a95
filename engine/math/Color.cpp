/*
 * Blends float colours and converts them to and from bytes; channels outside [0,1] survive
 * blending and are cut only in ToByte.
 */
#include "engine/math/Color.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Clamping first keeps the cast in range; 0.5 becomes 127.5 and rounds to 128.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f)); }
float FromByte(uint8_t channel) { return static_cast<float>(channel) / 255.0f; }

}  // namespace

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return from + (to - from) * Mathf::Clamp01(t);
}

Color32 Color::ToColor32() const { return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

Color Color::FromColor32(const Color32& c) { return {FromByte(c.r), FromByte(c.g), FromByte(c.b), FromByte(c.a)}; }

}  // namespace engine
