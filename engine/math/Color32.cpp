/*
 * Blends byte colours in float; Mathf::Lerp clamps t, so each result stays between its two
 * channels and fits uint8_t.
 */
#include "engine/math/Color32.h"

#include "engine/math/Mathf.h"

namespace engine {
namespace {

uint8_t LerpChannel(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Lerp(from, to, t)));
}

}  // namespace

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
    return {LerpChannel(from.r, to.r, t), LerpChannel(from.g, to.g, t), LerpChannel(from.b, to.b, t),
            LerpChannel(from.a, to.a, t)};
}

}  // namespace engine
