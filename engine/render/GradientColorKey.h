#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"

namespace engine {

/// A colour of a Gradient at a time in [0, 1] (its alpha is not used: alpha has keys of its own).
struct GradientColorKey {
    Color color{1, 1, 1, 1};
    float time = 0;

    bool operator==(const GradientColorKey&) const = default;

    static void Describe(TypeBuilder<GradientColorKey>& type);
};

}  // namespace engine
