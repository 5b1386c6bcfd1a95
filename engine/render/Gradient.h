#pragma once
#include <vector>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"
#include "engine/render/GradientAlphaKey.h"
#include "engine/render/GradientColorKey.h"

namespace engine {

/// Colour over a time in [0, 1]: colour keys give red, green and blue, alpha keys the opacity, each blended
/// linearly between its neighbouring keys and held before the first and after the last. Keys may be given
/// in any order. Without colour keys the colour is white; without alpha keys it is opaque.
class Gradient {
public:
    std::vector<GradientColorKey> colorKeys;
    std::vector<GradientAlphaKey> alphaKeys;

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    Color Evaluate(float t) const;
    bool operator==(const Gradient&) const = default;

    static void Describe(TypeBuilder<Gradient>& type);
};

}  // namespace engine
