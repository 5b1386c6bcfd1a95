#pragma once
#include "engine/assets/TypeBuilderFwd.h"

namespace engine {

/// An opacity of a Gradient at a time in [0, 1].
struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;

    bool operator==(const GradientAlphaKey&) const = default;

    static void Describe(TypeBuilder<GradientAlphaKey>& type);
};

}  // namespace engine
