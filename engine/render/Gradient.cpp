/*
 * Evaluates a gradient by running its colour keys and its alpha keys separately through one
 * blending routine, then joining the two results. The key lists are scanned in full on each call,
 * so they need no sorting.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
/// The value of keyed `values` at `t`: `value(key)` read from the keys on either side of `t`, blended
/// linearly; `fallback` without keys.
template <class Key, class Value, class Read>
Value Blend(const std::vector<Key>& keys, float t, Value fallback, Read value) {
    if (keys.empty()) return fallback;
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& k : keys) {
        // Among keys at the same time, the last listed wins here and the first listed wins below,
        // so two keys at one time make a hard step.
        if (k.time <= t && (!before || k.time >= before->time)) before = &k;
        if (k.time >= t && (!after || k.time < after->time)) after = &k;
    }
    if (!before) return value(*after);
    // Also covers t exactly on a key, where the division below would be by zero.
    if (!after || after->time <= before->time) return value(*before);
    // Keys at 0.2 and 0.6 with t = 0.3 give f = 0.1 / 0.4 = 0.25.
    const float f = (t - before->time) / (after->time - before->time);
    return value(*before) + (value(*after) - value(*before)) * f;
}
}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas)
    : colorKeys(std::move(colors)), alphaKeys(std::move(alphas)) {}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    Color c = Blend(colorKeys, t, Color::white(), [](const GradientColorKey& k) {
        return Color(k.color.r, k.color.g, k.color.b, 0);
    });
    c.a = Blend(alphaKeys, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return c;
}

void GradientColorKey::Describe(TypeBuilder<GradientColorKey>& type) {
    type.Field("color", &GradientColorKey::color).Field("time", &GradientColorKey::time);
}

void GradientAlphaKey::Describe(TypeBuilder<GradientAlphaKey>& type) {
    type.Field("alpha", &GradientAlphaKey::alpha).Field("time", &GradientAlphaKey::time);
}

void Gradient::Describe(TypeBuilder<Gradient>& type) {
    type.Field("colorKeys", &Gradient::colorKeys).Field("alphaKeys", &Gradient::alphaKeys);
}

}  // namespace engine
